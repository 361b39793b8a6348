#pragma once
#include "engine/scene/component.h"

namespace game {

// Arena edge: whatever collides with it is put one unit back toward the middle of the arena.
struct map : eng::ComponentOf<map> {
  void onCollisionEnter2D(eng::Entity& other) override;
};

}  // namespace game
