#pragma once
// The pause panel: stops time when it first appears (only then: showing it again does not), and
// restarts time on continue.
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace game {

struct zhantinv : eng::ComponentOf<zhantinv> {
  float time = 0;  // unused

  void start() override { world().time().timeScale = 0; }
  void anz() { world().time().timeScale = 1; }
};

}  // namespace game
