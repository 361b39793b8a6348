#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Straight mover: flies from where it was made toward a random monster, in a straight line.
struct xfff : eng::ComponentOf<xfff> {
  eng::Vec3 ss{0.0f};
  float speed = 1;
  void start() override;
  void update() override;
};

}  // namespace game
