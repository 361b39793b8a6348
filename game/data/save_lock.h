#pragma once
// The lock on the save folder. A game takes it at its first load or save in the folder and keeps it
// while it runs, so a second game started on the same folder (a second window, or the save tool)
// finds it taken, says so, and does not save over the first one's file.
#include <string>

#include "engine/io/file.h"
#include "engine/scene/service.h"

namespace game {

class SaveLock : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  explicit SaveLock(eng::World&) {}

  // The temporary files of the save file's writers (inventory.txt.tmp-XXXX, and inventory.txt.tmp of
  // older builds): removed from the folder whenever the lock is taken.
  static constexpr const char* kLeftoverPrefix = "inventory.txt.tmp";

  enum class Result {
    held,      // this game holds the lock: saving is safe
    busy,      // another game holds it: do not save
    unlocked,  // the folder cannot be locked (missing, or no locks on its file system): save unguarded
  };

  // Before a load: takes the lock when this game does not hold it. A game that was kept out may
  // save again once a load has taken the lock, since the profile then comes from the file.
  Result forLoad(const std::string& folder, std::string* why = nullptr);
  // Before a save: a game that was kept out stays out until a load takes the lock, because its
  // profile may be older than the file the other game left.
  Result forSave(const std::string& folder, std::string* why = nullptr);

 private:
  Result take(const std::string& folder, std::string* why);

  eng::io::FolderLock lock_;
  std::string keptOutOf_;  // the folder another game held when this one last tried
};

}  // namespace game
