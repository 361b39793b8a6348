#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A delayed stream: after `a` seconds (strictly more), a copy of `b` at its own place on every frame.
struct ttanping : eng::ComponentOf<ttanping> {
  float a = 0;
  eng::Ref<eng::Entity> b;
  float time = 0;
  void update() override;
};

}  // namespace game
