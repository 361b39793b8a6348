/*
 * Moves the profile between memory and its file, with file stamps deciding how much work a save
 * can skip. A save passes through comparison, encoding, the folder lock and the replacement, and
 * returns at the first step that settles the result. A load takes the same lock, reads the file
 * and decodes it over the profile. Both maintain goodStamp_, which tells the next save whether the
 * file on disk must be proved loadable before it is overwritten.
 */
#include "game/data/save.h"

#include <filesystem>
#include <system_error>

#include "engine/scene/world.h"
#include "game/data/save_file.h"
#include "game/data/save_lock.h"
#include "game/data/world_refs.h"

namespace game {

std::string save::filePath() const {
  const std::string& dir = world().dataDir();
  return dir.empty() ? std::string() : dir + savefile::kFile;
}

bool save::fileUnchanged(const std::string& file) const {
  // A cleared stamp means that no earlier write counts any more, so the answer is no without a
  // look at the disk.
  return writtenStamp_.exists && eng::io::stamp(file) == writtenStamp_;
}

bool save::fail(const std::string& why) {
  // Clearing the stamp turns off both shortcuts in savegame, so the next call tries the whole
  // write again even when the profile has not changed. goodStamp_ stays, as it describes the file
  // and not the attempt.
  writtenStamp_ = {};
  if (why != lastFailure_) world().log().error("SAVE: " + why);
  lastFailure_ = why;
  return false;
}

bool save::savegame() {
  eng::Log& log = world().log();
  const std::string& dir = world().dataDir();
  if (!a) return fail("no profile to save (the save component has no record)");
  if (dir.empty()) return fail("no data directory; the profile was not saved");
  const std::string file = dir + savefile::kFile;
  // The skip is only for a file that is still exactly what we wrote: anything else is written in full.
  if (writtenStamp_.exists && *a == writtenProfile_ && fileUnchanged(file)) return true;
  savefile::encode(*a, bytes_);
  // Records that compare unequal can still encode to the same bytes. Remembering this one lets the
  // next call stop at the record comparison above.
  if (bytes_ == written_ && fileUnchanged(file)) {
    writtenProfile_ = *a;
    return true;
  }

  // The directory goes to the log with every save that writes; the run end's per-frame repeats of an
  // unchanged profile write nothing and say nothing.
  log.info(dir);
  std::error_code ec;
  const std::string folder = dir + savefile::kFolder;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail("cannot create " + folder + ": " + ec.message() + "; the profile was not saved");
  // The folder must exist by now, because a missing one cannot be locked. Only busy stops the
  // save; an unlocked result goes on to write.
  if (world().service<SaveLock>().forSave(folder) == SaveLock::Result::busy)
    return fail("another game is using " + folder + "; this one does not save over its file (the profile was not saved)");

  const eng::io::FileStamp before = eng::io::stamp(file);
  SaveRefs refs(world());
  // A file changed since its last good load or write no longer matches goodStamp_, so replace
  // reads it first and moves it aside if it does not load.
  const savefile::Replaced r = savefile::replace(file, bytes_, !(before.exists && before == goodStamp_), *a, refs);
  if (!r.movedTo.empty())
    log.warning("SAVE: " + file + " did not load (" + r.refusedBy + "); it was moved to " + r.movedTo);
  if (!r.error.empty()) return fail(r.error + "; the previous save file is kept");
  written_.assign(bytes_);
  writtenProfile_ = *a;
  writtenStamp_ = eng::io::stamp(file);
  goodStamp_ = writtenStamp_;
  // The early returns above cannot bypass this message after a failure, since fail cleared the
  // stamp they depend on.
  if (!lastFailure_.empty()) {
    log.info("SAVE: saved " + file + " again");
    lastFailure_.clear();
  }
  return true;
}

void save::loadinggame() {
  const std::string file = filePath();
  if (file.empty() || !a) return;
  if (!eng::io::stamp(file).exists) return;
  eng::Log& log = world().log();
  log.info("loading");
  const std::string folder = world().dataDir() + savefile::kFolder;
  if (world().service<SaveLock>().forLoad(folder) == SaveLock::Result::busy)
    log.error("SAVE: another game is using " + folder + "; this one reads the profile but does not save it");
  // Cleared before the read, so that each failed return below leaves the file marked as unproven
  // and the next save checks it.
  goodStamp_ = {};
  const eng::io::ReadResult read = eng::io::readFile(file, savefile::kMaxFileBytes);
  const char* kept = "; the profile is unchanged, and the file is moved aside before a save replaces it";
  if (read.status != eng::io::ReadStatus::ok) {
    log.error("SAVE: cannot load " + file + ": " + (read.error.empty() ? "file vanished" : read.error) + kept);
    return;
  }
  SaveRefs refs(world());
  const savefile::LoadResult r = savefile::decodeOver(read.bytes, *a, refs);
  if (!r.ok) {
    log.error("SAVE: cannot load " + file + ": " + r.error + kept);
    return;
  }
  // The stamp that came with the read is used, not a fresh one: a file altered since then must not
  // pass as the one that loaded.
  goodStamp_ = read.stamp;
  if (r.notes.unmatchedReferences > 0)
    log.warning("SAVE: " + std::to_string(r.notes.unmatchedReferences) +
                " icon or look references matched no catalogue entry; shown as missing");
  if (r.notes.unknownLooks > 0)
    log.warning("SAVE: " + std::to_string(r.notes.unknownLooks) + " look references name no template (first: \"" +
                r.notes.firstUnknownLook + "\"); kept as they are, no look is shown for them");
}

}  // namespace game
