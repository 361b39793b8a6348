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

  // Writes the file from a: data directory + "/gamesave/inventory.txt". A failed write logs an error
  // and leaves the previous file as it was. The run-end screen calls this every frame, so a save
  // whose bytes equal what was last written here, to a file untouched since, writes nothing.
  void savegame();
  // Reads the file over a. A missing file changes nothing, silently; a bad one logs one error and
  // changes nothing either: the whole file is checked before the first field is set.
  void loadinggame();

  // The save file's full path; empty when the World has no data directory.
  std::string filePath() const;

 private:
  bool fileUnchanged(const std::string& file) const;

  // Scratch kept between saves so that a per-frame save reuses its buffers.
  std::string text_, bytes_;
  // What this component last wrote (the profile and its bytes), and the file's identity right
  // after it did. An equal profile always writes equal bytes, so comparing records first spares
  // the per-frame save even the writing of the text.
  zb writtenProfile_;
  std::string written_;
  eng::io::FileStamp writtenStamp_;
};

}  // namespace game
