#pragma once
#include "engine/scene/component.h"
#include "game/battle/skills/periodic_emitter.h"

namespace game {

// Periodic emitter: a copy of b at its own place every `time` seconds.
struct jig : eng::ComponentOf<jig>, PeriodicEmitter {
  void start() override { begin(world()); }
  void update() override;
};

}  // namespace game
