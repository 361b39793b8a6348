/*
 * Shows the picture of slot inx, read from the profile each frame, so a change of equipment needs
 * no notification; other slot numbers change nothing.
 */
#include "game/meta/equipment/zbbs.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/data/paths.h"
#include "game/meta/equipment/jbz_zb.h"

namespace game {

void zbbs::update() {
  const auto* profile = world().assets().load<zb>(records::kProfile);
  if (!profile) return;
  const zb::zzb* item = jbz_zb::slotNumbered(*profile, inx);
  if (!item) return;
  setShownSprite(&entity(), item->tex ? item->tex : empty);
}

}  // namespace game
