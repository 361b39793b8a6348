#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The death panel: `a` is shown exactly while the hero's life is 0 or less (a revive hides it again).
struct ifshgow : eng::ComponentOf<ifshgow> {
  eng::Ref<eng::Entity> a;
  void update() override;
};

}  // namespace game
