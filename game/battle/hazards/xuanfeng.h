#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// A whirlwind: drifts toward the hero at `speed` units a second.
struct xuanfeng : eng::ComponentOf<xuanfeng> {
  eng::Vec3 play{0.0f};
  float speed = 0.5f;
  void update() override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
