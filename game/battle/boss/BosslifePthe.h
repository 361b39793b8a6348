#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// The brute's life bar: the fill "_cull" of its own sprite is the life left over the life at start.
struct BosslifePthe : eng::ComponentOf<BosslifePthe> {
  eng::Ref<eng::Entity> a;  // the boss
  float b = 0;              // its life at start
  void start() override;
  void update() override;
  void lateUpdate() override;  // never mirrored with the boss
};

}  // namespace game
