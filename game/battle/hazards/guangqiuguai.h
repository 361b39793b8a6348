#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Throws light orbs: every `Time1` seconds (strictly more) a copy of `obj` somewhere in the square
// [min, max] x [min, max] around itself.
struct guangqiuguai : eng::ComponentOf<guangqiuguai> {
  float min = 0;
  float max = 0;
  float Time1 = 1;
  float t = 0;
  eng::Ref<eng::Entity> obj;
  void update() override;
};

}  // namespace game
