#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Straight mover: flies along the direction from the world origin toward a random monster.
struct xfff : eng::ComponentOf<xfff> {
  eng::Vec3 ss{0.0f};
  float speed = 1;
  void start() override;
  void update() override;
};

}  // namespace game
