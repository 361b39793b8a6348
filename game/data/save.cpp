#include "game/data/save.h"

#include <filesystem>
#include <system_error>

#include "engine/scene/world.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"

namespace game {

std::string save::filePath() const {
  const std::string& dir = world().dataDir();
  return dir.empty() ? std::string() : dir + savefile::kFile;
}

bool save::fileUnchanged(const std::string& file) const {
  return writtenStamp_.exists && eng::io::stamp(file) == writtenStamp_;
}

void save::savegame() {
  eng::Log& log = world().log();
  const std::string& dir = world().dataDir();
  log.info(dir);
  if (!a) {
    log.error("SAVE: no profile to save (the save component has no record)");
    return;
  }
  if (dir.empty()) {
    log.error("SAVE: no data directory; the profile was not saved");
    return;
  }
  const std::string file = dir + savefile::kFile;
  // The skip is only for a file that is still exactly what we wrote: anything else is written in full.
  if (writtenStamp_.exists && *a == writtenProfile_ && fileUnchanged(file)) return;
  savefile::encode(*a, text_, bytes_);
  if (bytes_ == written_ && fileUnchanged(file)) {
    writtenProfile_ = *a;
    return;
  }

  std::error_code ec;
  const std::string folder = dir + savefile::kFolder;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    log.error("SAVE: cannot create " + folder + ": " + ec.message() + "; the profile was not saved");
    return;
  }
  if (std::string why = eng::io::writeFileAtomic(file, bytes_); !why.empty()) {
    writtenStamp_ = {};
    log.error("SAVE: " + why + "; the previous save file is kept");
    return;
  }
  written_.assign(bytes_);
  writtenProfile_ = *a;
  writtenStamp_ = eng::io::stamp(file);
}

void save::loadinggame() {
  const std::string file = filePath();
  if (file.empty() || !a) return;
  if (!eng::io::stamp(file).exists) return;
  eng::Log& log = world().log();
  log.info("loading");
  const eng::io::ReadResult read = eng::io::readFile(file, savefile::kMaxFileBytes);
  if (read.status != eng::io::ReadStatus::ok) {
    log.error("SAVE: cannot load " + file + ": " + (read.error.empty() ? "file vanished" : read.error) +
              "; the profile is unchanged");
    return;
  }
  SaveRefs refs(world());
  const savefile::LoadResult r = savefile::decodeOver(read.bytes, *a, refs);
  if (!r.ok) {
    log.error("SAVE: cannot load " + file + ": " + r.error + "; the profile is unchanged");
    return;
  }
  if (r.notes.unmatchedReferences > 0)
    log.warning("SAVE: " + std::to_string(r.notes.unmatchedReferences) +
                " icon or look references matched no catalogue entry; shown as missing");
  if (r.notes.unknownLooks > 0)
    log.warning("SAVE: " + std::to_string(r.notes.unknownLooks) + " look references name no template (first: \"" +
                r.notes.firstUnknownLook + "\"); left empty");
}

}  // namespace game
