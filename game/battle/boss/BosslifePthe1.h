#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// The dasher's life bar, as the brute's.
struct BosslifePthe1 : eng::ComponentOf<BosslifePthe1> {
  eng::Ref<eng::Entity> a;
  float b = 0;
  void start() override;
  void update() override;
  void lateUpdate() override;  // never mirrored with the boss
};

}  // namespace game
