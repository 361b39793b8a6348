#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A shield of bullets: every `timea` seconds (strictly more) a copy of `a` under its own entity.
struct Hudun : eng::ComponentOf<Hudun> {
  eng::Ref<eng::Entity> a;
  float time = 0;
  float timea = 5;
  void update() override;
};

}  // namespace game
