/*
 * One copy appears at once from start(), offset up and left; update() then releases a wave
 * whenever ins seconds have passed.
 */
#include "game/battle/skills/du.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void du::start() {
  md = runState(world());
  // Shortened only here: ins 2 at level 2 stays 1.7 for this object's life.
  ins = std::max(ins - 0.15f * float(cooldownLevel(md)), kIntervalFloor);
  if (a) world().instantiate(a, transform().position() + eng::Vec3(-1.5f, 1.5f, 0), transform().rotation());
}

void du::update() {
  time += world().time().deltaTime;
  if (time < ins) return;
  for (int i = 0; float(i) < r; ++i) {
    // Independent draws fill a square, not a circle.
    float u = world().random().range(-r1, r1);
    float v = world().random().range(-r1, r1);
    if (a) world().instantiate(a, transform().position() + eng::Vec3(u, v, 0), transform().rotation());
  }
  time = 0;
}

}  // namespace game
