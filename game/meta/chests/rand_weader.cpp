#include "game/meta/chests/rand_weader.h"

#include <string>

#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/data/candidates.h"
#include "game/meta/chests/chest_roll.h"
#include "game/meta/save_path.h"

namespace game {

void rand_weader::randzc() {
  if (!zb) return;
  // The opening takes a moment; a second tap meanwhile must not pay a second time.
  if (xiangzi && xiangzi->activeInHierarchy()) return;
  if (zb->金币 < kPrice) {
    setActiveIf(asds, true);
    return;
  }
  setActiveIf(xiangzi, true);
  zb->金币 -= kPrice;
  const int r = world().random().range(0, 100);
  ::game::zb::zzb drawn = H(chestQuality(r));
  world().log().info(std::to_string(r));
  if (aaa.empty()) {
    // Nothing to give at this level and quality: the player gets the gold back and a notice.
    zb->金币 += kPrice;
    setActiveIf(xiangzi, false);
    setActiveIf(none, true);
    return;
  }
  s = drawn;
  zb->a.push_back(s);
  if (xiangziicon) setShownSprite(xiangziicon.get(), s.tex);
  saveByName(world());
}

::game::zb::zzb rand_weader::H(int q) {
  aaa.clear();
  if (zbk && zb) appendEquipmentCandidates(zbk->zb, 0, zbk->zb.size(), zb::品质(q), zb->lv, aaa);
  if (aaa.empty()) return {};
  // The last candidate is drawn only when it is the only one.
  const int count = int(aaa.size());
  const int index = count > 1 ? world().random().range(0, count - 1) : 0;
  return aaa[std::size_t(index)];
}

}  // namespace game
