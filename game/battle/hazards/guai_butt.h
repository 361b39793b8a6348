#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A monster's gun: a copy of `a` at its own place every `ttime` seconds (every frame with the default 0).
struct guai_butt : eng::ComponentOf<guai_butt> {
  float ttime = 0;
  eng::Ref<eng::Entity> a;
  float time = 0;
  void update() override;
};

// A bullet that flies straight at where the hero stood when it was fired, and is gone once it passes
// within 0.2 of where the hero is now.
struct guai_butt1 : eng::ComponentOf<guai_butt1> {
  float speed = 1;
  eng::Ref<eng::Entity> t;
  eng::Vec3 pos{0.0f};
  void start() override;
  void update() override;
};

}  // namespace game
