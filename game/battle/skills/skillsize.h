#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Faces the hero's side, once.
struct skillsize : eng::ComponentOf<skillsize> {
  void start() override;
};

}  // namespace game
