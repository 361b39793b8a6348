/*
 * begin() saves the base interval, flooredInterval() derives the current one from it, and
 * countAndFire() spends the elapsed time.
 */
#include "game/battle/skills/periodic_emitter.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/skills/skill_common.h"

namespace game {

void PeriodicEmitter::begin(eng::World& world) {
  // Needed before flooredInterval(): the emitters overwrite time, so repeated shortening would
  // otherwise accumulate.
  sstime = time;
  md = skill::runState(world);
}

float PeriodicEmitter::flooredInterval() const {
  return std::max(sstime - 0.2f * float(cooldownLevel(md)), skill::kIntervalFloor);
}

void PeriodicEmitter::countAndFire(eng::Component& self, float threshold) {
  auto& w = self.world();
  dela += w.time().deltaTime;
  if (dela > threshold) {
    if (b) w.instantiate(b, self.transform().position(), self.transform().rotation());
    dela = 0;
  }
}

}  // namespace game
