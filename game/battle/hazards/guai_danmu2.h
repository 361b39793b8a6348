#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A curtain bullet: moves along its forward axis at creation, at `speed` times the curve `a` of its age,
// in its parent's space, so a bullet made under a monster travels with it.
struct guai_danmu2 : eng::ComponentOf<guai_danmu2> {
  eng::AnimationCurve a;
  float speed = 0;
  eng::Vec3 s{0.0f};
  float time = 0;
  void start() override;
  void update() override;
};

}  // namespace game
