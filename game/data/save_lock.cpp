#include "game/data/save_lock.h"

namespace game {

SaveLock::Result SaveLock::take(const std::string& folder, std::string* why) {
  if (lock_.holds(folder)) return Result::held;
  switch (lock_.take(folder, why)) {
    case eng::io::FolderLock::Result::taken:
      keptOutOf_.clear();
      // Nobody else writes here now: temporary files still here were left by a writer that died.
      eng::io::removeLeftovers(folder, kLeftoverPrefix);
      return Result::held;
    case eng::io::FolderLock::Result::busy:
      keptOutOf_ = folder;
      return Result::busy;
    case eng::io::FolderLock::Result::failed:
      break;
  }
  return Result::unlocked;
}

SaveLock::Result SaveLock::forLoad(const std::string& folder, std::string* why) { return take(folder, why); }

SaveLock::Result SaveLock::forSave(const std::string& folder, std::string* why) {
  if (lock_.holds(folder)) return Result::held;
  if (keptOutOf_ == folder) return Result::busy;
  return take(folder, why);
}

}  // namespace game
