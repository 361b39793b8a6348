#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Turns once, at start, so that its forward axis points at the hero.
struct ora : eng::ComponentOf<ora> {
  eng::Ref<eng::Entity> a;
  void start() override;
};

}  // namespace game
