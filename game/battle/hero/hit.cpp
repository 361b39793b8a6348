/*
 * Rebuilds a projectile's damage every frame from the base saved at start, so upgrades picked
 * mid-flight count and the bonuses never pile up.
 */
#include "game/battle/hero/hit.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"

namespace game {

void hit::start() {
  xx = hit1;
  x = world().assets().load<MyData>(records::kRunState);
  zb = world().assets().load<game::zb>(records::kProfile);
}

void hit::update() {
  if (!x || !zb || int(x->cccc.size()) <= MyData::攻击力) return;
  hit1 = xx + x->cccc[MyData::攻击力].lv + zb->攻击;
}

}  // namespace game
