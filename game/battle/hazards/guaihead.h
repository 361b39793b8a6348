#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// A lunging head: it hovers 1.5 units from its body `s` toward the hero and, as the curve `a` rises, lunges
// toward the point `s1`.
struct guaihead : eng::ComponentOf<guaihead> {
  eng::AnimationCurve a;
  eng::Ref<eng::Entity> s;   // the body
  eng::Ref<eng::Entity> s1;  // the lunge point
  float time = 0;
  eng::Vec3 p{0.0f};
  static constexpr float kRest = 1.5f;
  void update() override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
