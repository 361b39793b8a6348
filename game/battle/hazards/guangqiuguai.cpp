/*
 * Spawns a copy at a random offset from itself whenever its timer passes Time1.
 */
#include "game/battle/hazards/guangqiuguai.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void guangqiuguai::update() {
  auto& w = world();
  t += w.time().deltaTime;
  if (t > Time1) {
    t = 0;
    // The axes are drawn separately: with min -2 and max 2, the offset may be (1.5, -0.5).
    float u = w.random().range(min, max);
    float v = w.random().range(min, max);
    if (obj) w.instantiate(obj, transform().position() + eng::Vec3(u, v, 0), eng::identityQuat());
  }
}

}  // namespace game
