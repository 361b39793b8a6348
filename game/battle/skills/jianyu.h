#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Moves onto the nearest monster, once.
struct jianyu : eng::ComponentOf<jianyu> {
  void start() override;
};

}  // namespace game
