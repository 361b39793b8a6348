#include "game/meta/chests/rand_FW.h"

#include <string>

#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/data/candidates.h"
#include "game/meta/chests/chest_roll.h"
#include "game/meta/save_path.h"

namespace game {

void rand_FW::randzc() {
  if (!zb) return;
  // The opening takes a moment; a second tap meanwhile must not pay a second time.
  if (xiangzi && xiangzi->activeInHierarchy()) return;
  if (zb->金币 < kPrice) {
    setActiveIf(sdfa, true);
    return;
  }
  setActiveIf(xiangzi, true);
  zb->金币 -= kPrice;
  const int r = world().random().range(0, 100);
  FWk1::zzb drawn = H(chestQuality(r));
  world().log().info(std::to_string(r));
  if (aaa.empty()) {
    zb->金币 += kPrice;
    setActiveIf(xiangzi, false);
    setActiveIf(none, true);
    return;
  }
  s = drawn;
  zb->FWFK.push_back(s);
  if (xiangziicon) setShownSprite(xiangziicon.get(), s.tex);
  saveByName(world());
}

FWk1::zzb rand_FW::H(int q) {
  aaa.clear();
  if (zbk && zb) appendRuneCandidates(zbk->a, FWk1::品质(q), zb->lv, aaa);
  const int count = int(aaa.size());
  if (count == 0) return {};
  // Neither the first nor the last of three or more is drawn; of two, the second; a lone one is
  // given as it is.
  int index = 0;
  if (count >= 3) index = world().random().range(1, count - 1);
  else if (count == 2) index = 1;
  return aaa[std::size_t(index)];
}

}  // namespace game
