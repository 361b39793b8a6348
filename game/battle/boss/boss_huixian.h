#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A curve shot: it flies along the line to where the hero stood at its start, at the speed the curve `a`
// gives for its age; a curve that turns negative brings it back.
struct boss_huixian : eng::ComponentOf<boss_huixian> {
  eng::Ref<eng::Entity> play;
  eng::Vec3 pos{0.0f};
  eng::AnimationCurve a;
  float time = 0;
  void start() override;
  void update() override;
};

}  // namespace game
