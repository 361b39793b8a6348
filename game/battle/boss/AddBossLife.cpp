/*
 * Heals by overwriting the life of a boss1 from the run state, into which that boss copies its own
 * life while it fights.
 */
#include "game/battle/boss/AddBossLife.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/boss/boss1.h"
#include "game/data/MyData.h"

namespace game {

void AddBossLife::update() {
  auto& w = world();
  time += w.time().deltaTime;
  if (!(time > t) || !md) return;
  eng::Entity* target = w.find(kHealed);
  auto* b = target ? target->get<boss1>() : nullptr;
  if (!b || b->down()) return;  // tried again next frame
  // With 950 in the run state, the default values give min(950 + 100, 1000) = 1000.
  b->life = std::min(md->boss生命 + add, cap);
  w.destroy(entity());
}

}  // namespace game
