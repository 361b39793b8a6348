#include "game/meta/chests/ytt.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/meta/save_path.h"

namespace game {

void ytt::sss() {
  zb = world().assets().load<::game::zb>(records::kProfile);
  auto& templates = world().assets().templates();
  gx = templates.has(kFloatingText) ? templates.ref(kFloatingText) : eng::Ref<eng::Entity>();
  if (!zb) return;
  // A price below zero would pay the player for taking the item: treat it as free.
  const int price = s < 0 ? 0 : s;
  if (zb->金币 < price) {
    setActiveIf(gx1, true);
    return;
  }
  zb->a.push_back(a);
  zb->金币 -= price;
  if (gx) world().instantiate(gx, entity());
}

}  // namespace game
