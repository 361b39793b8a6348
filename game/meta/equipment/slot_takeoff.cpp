#include "game/meta/equipment/slot_takeoff.h"

#include "engine/scene/world.h"
#include "game/meta/equipment/jbz_zb.h"
#include "game/meta/save_path.h"
#include "game/meta/selection.h"

namespace game {

void slot_takeoff::takeOff() {
  if (!a) return;
  auto* slot = const_cast<zb::zzb*>(jbz_zb::slotNumbered(*a, metaSelection(world()).slotNumber));
  if (!slot || !slot->tex) return;  // an empty slot has nothing to give back
  a->a.push_back(*slot);
  zb::zzb empty;
  empty.s = slot->s;
  *slot = empty;
  saveThrough(save);
}

}  // namespace game
