#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Sprays: every `t` seconds (strictly more) a copy of `a` under its own entity, so the spray moves with it.
struct guai_pendu : eng::ComponentOf<guai_pendu> {
  eng::Ref<eng::Entity> a;
  float t = 5;
  float t1 = 0;
  void update() override;
};

}  // namespace game
