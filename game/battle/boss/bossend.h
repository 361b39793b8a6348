#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// The end of the fight's effect: 1.5 s in it brings in a copy of `a`, once; at 5 s it is gone.
struct bossend : eng::ComponentOf<bossend> {
  float time = 0;
  eng::Ref<eng::Entity> a;
  bool ss = true;
  void update() override;
};

}  // namespace game
