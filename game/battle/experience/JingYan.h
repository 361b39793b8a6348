#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// An experience gem: flies to the hero when close (or from anywhere with auto pickup), is collected within
// 0.17 units.
struct JingYan : eng::ComponentOf<JingYan> {
  static constexpr float kSpeed = 10, kPullRange = 1.5f, kPickupRange = 0.17f;
  void update() override;
};

}  // namespace game
