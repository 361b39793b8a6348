#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A homing shot: it leaves its centre `tra` outward and, as the curve `a` rises over its first second,
// bends toward the hero. Within 5 units of the hero it stops turning and flies on; it is gone once it
// comes within 0.2 of the hero.
struct boss11_skill : eng::ComponentOf<boss11_skill> {
  eng::AnimationCurve a;
  float speed = 1;
  eng::Ref<eng::Entity> tra;
  float time = 0;
  eng::Ref<eng::Entity> play;
  eng::Vec3 pos1{0.0f};

  static constexpr float kTurnRange = 5.0f, kReach = 0.2f;

  void start() override;
  void update() override;
};

}  // namespace game
