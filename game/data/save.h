#pragma once
// The `save` component: writes the profile to the save file and reads it back. It sits on the entity
// named "save" in every scene that changes the profile.
#include <string>

#include "engine/io/file.h"
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct save : eng::ComponentOf<save> {
  zb* a = nullptr;  // the profile, set by scene configuration

  // Writes the file from a: data directory + "/gamesave/inventory.txt". True when the file holds the
  // profile afterwards. A failed save logs an error and leaves the previous file as it was; the same
  // failure again is not logged again, a new one is, and so is the first save that goes through
  // after failures. A file there that would not load is moved aside first (inventory.txt.bad-<time>)
  // and never lost. A profile too large to be read back is not written. While another game holds
  // the save folder's lock, nothing is written. The run-end screen calls this every frame, so a
  // save whose bytes equal what was last written here, to a file untouched since, writes nothing.
  bool savegame();
  // Reads the file over a. A missing file changes nothing, silently; a bad one logs one error and
  // changes nothing either: the whole file is checked before the first field is set.
  void loadinggame();

  // The save file's full path; empty when the World has no data directory.
  std::string filePath() const;

 private:
  bool fileUnchanged(const std::string& file) const;
  bool fail(const std::string& why);

  // Scratch kept between saves so that a per-frame save reuses its buffers.
  std::string bytes_;
  // What this component last wrote (the profile and its bytes), and the file's identity right
  // after it did. An equal profile always writes equal bytes, so comparing records first spares
  // the per-frame save even the writing of the text.
  zb writtenProfile_;
  std::string written_;
  eng::io::FileStamp writtenStamp_;
  // The file as it was when it last loaded or was written here: known to load, so a save may
  // replace it without reading it first.
  eng::io::FileStamp goodStamp_;
  std::string lastFailure_;  // the failure last logged, until a save goes through
};

}  // namespace game
