#pragma once
// The sweep: for one stamina point, one blue item of the player's level, 0 or 1 gold and some
// experience, without playing.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

struct saodang : eng::ComponentOf<saodang> {
  std::vector<zb::zzb> lan;      // candidates; grows with every sweep of this visit
  int jb = 0;                    // gold of the last sweep
  int jy = 0;                    // experience of the last sweep
  SpriteRef sp = nullptr;        // icon of the item of the last sweep
  eng::Ref<eng::Entity> sdf;     // shown when stamina is out
  eng::Ref<eng::Entity> saveA;   // the save entity
  // Shown when a sweep found no blue item of the player's level to give (gold and experience still come).
  eng::Ref<eng::Entity> noItem;

  void sd();    // one sweep
  void Tili();  // stamina stamp: the clock fields into the stamp fields
};

}  // namespace game
