#pragma once
#include "engine/scene/component.h"
#include "game/battle/skills/periodic_emitter.h"

namespace game {

// Irregular emitter: as jig, but each frame's threshold is one second shorter half of the time (never
// below the shared floor of half a second).
struct ffire_skill : eng::ComponentOf<ffire_skill>, PeriodicEmitter {
  void start() override { begin(world()); }
  void update() override;
};

}  // namespace game
