#include "game/battle/boss/bossend.h"

#include "engine/scene/world.h"

namespace game {

void bossend::update() {
  auto& w = world();
  time += w.time().deltaTime;
  if (time > 1.5f && ss) {
    ss = false;
    w.instantiate(a);
  }
  if (time > 5.0f) w.destroy(entity());
}

}  // namespace game
