#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A whirlwind: drifts toward the hero at `speed` units a second.
struct xuanfeng : eng::ComponentOf<xuanfeng> {
  eng::Vec3 play{0.0f};
  float speed = 0.5f;
  void update() override;
};

}  // namespace game
