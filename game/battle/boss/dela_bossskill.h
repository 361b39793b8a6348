#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Switches `a` on once `dealy` seconds have passed (and keeps it on): a warning first, the hit after.
struct dela_bossskill : eng::ComponentOf<dela_bossskill> {
  float dealy = 0;
  eng::Ref<eng::Entity> a;
  float time = 0;
  void update() override;
};

}  // namespace game
