#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Keeps its forward axis on the hero, every frame.
struct suodingWanJia : eng::ComponentOf<suodingWanJia> {
  eng::Ref<eng::Entity> a;
  void start() override;
  void update() override;
};

}  // namespace game
