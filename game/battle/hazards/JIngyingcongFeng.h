#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// The elite's charge, a 2-second cycle: for its first `a` seconds it aims at the hero, then it charges at 5
// units a second along the last aim until the cycle ends. Its warning `warn` (an aim line) is shown from the
// same clock, so it lights for the whole aim at any frame rate: its renderer's alpha rises from kWarnFrom to
// kWarnTo while it aims and is 0 while it charges.
struct JIngyingcongFeng : eng::ComponentOf<JIngyingcongFeng> {
  float a = 1;
  float time = 0;
  eng::Vec3 pos{0.0f};
  eng::Ref<eng::Entity> warn;
  static constexpr float kCycle = 2.0f, kChargeSpeed = 5.0f;
  static constexpr float kWarnFrom = 0.3f, kWarnTo = 0.9f;
  bool charging() const { return time < kCycle && time > a; }
  void update() override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
