/*
 * Shows a boss's life as a share of the life read in start, refreshed each frame.
 */
#include "game/battle/boss/BosslifePthe.h"

#include "game/battle/boss/boss.h"
#include "engine/scene/entity.h"
#include "game/battle/boss/life_bar.h"

namespace game {

// boss::start multiplies the same life field, so the full mark depends on which start runs first.
void BosslifePthe::start() {
  if (auto* x = a ? a->get<boss>() : nullptr) b = x->life;
}

void BosslifePthe::update() {
  if (auto* x = a ? a->get<boss>() : nullptr) bossing::showLife(entity(), x->life, b);
}

void BosslifePthe::lateUpdate() { bossing::keepUnmirrored(entity()); }

}  // namespace game
