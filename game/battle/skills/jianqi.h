#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Forward mover along its own right axis.
struct jianqi : eng::ComponentOf<jianqi> {
  float speed = 0;
  float time = 0;
  void update() override;
};

}  // namespace game
