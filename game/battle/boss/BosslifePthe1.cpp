/*
 * Does for a boss1 what its sibling does for a boss: start stores the full mark, update shows the
 * ratio, lateUpdate corrects the mirroring.
 */
#include "game/battle/boss/BosslifePthe1.h"

#include "game/battle/boss/boss1.h"
#include "engine/scene/entity.h"
#include "game/battle/boss/life_bar.h"

namespace game {

void BosslifePthe1::start() {
  if (auto* x = a ? a->get<boss1>() : nullptr) b = x->life;
}

void BosslifePthe1::update() {
  if (auto* x = a ? a->get<boss1>() : nullptr) bossing::showLife(entity(), x->life, b);
}

void BosslifePthe1::lateUpdate() { bossing::keepUnmirrored(entity()); }

}  // namespace game
