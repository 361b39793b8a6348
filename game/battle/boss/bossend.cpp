#include "game/battle/boss/bossend.h"

#include "engine/scene/world.h"
#include "game/meta/settings/readability_settings.h"

namespace game {

void bossend::update() {
  auto& w = world();
  time += w.time().deltaTime;
  if (time > 1.5f && ss) {
    ss = false;
    if (readability(w).flashAndShake) w.instantiate(a);  // the white flash over the arena
  }
  if (time > 5.0f) w.destroy(entity());
}

}  // namespace game
