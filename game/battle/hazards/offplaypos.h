#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Moves, once at start, to where the hero stands.
struct offplaypos : eng::ComponentOf<offplaypos> {
  void start() override;
};

}  // namespace game
