#pragma once
// The pause button: stops and restarts time.
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace game {

struct Stop : eng::ComponentOf<Stop> {
  void stop() { world().time().timeScale = 0; }
  void unstop() { world().time().timeScale = 1; }
};

}  // namespace game
