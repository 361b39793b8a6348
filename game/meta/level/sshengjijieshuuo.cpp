/*
 * Compares the profile's level with LV every frame: with LV at 5, level 4 keeps a active and level
 * 5 hides it.
 */
#include "game/meta/level/sshengjijieshuuo.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/zb.h"

namespace game {

void sshengjijieshuuo::update() {
  const auto* p = world().assets().load<zb>(records::kProfile);
  if (p && a) a->setActive(p->lv < LV);
}

}  // namespace game
