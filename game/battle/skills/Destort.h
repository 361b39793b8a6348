#pragma once
#include "engine/scene/component.h"

namespace game {

// Lifetime: the object is destroyed on the first frame its age exceeds T.
struct Destort : eng::ComponentOf<Destort> {
  float T = 1;
  float t1 = 0;
  void update() override;
};

// The same count, but past T the object shrinks to nothing every frame instead of going away.
struct Destort_f : eng::ComponentOf<Destort_f> {
  float T = 1;
  float t1 = 0;
  void update() override;
};

}  // namespace game
