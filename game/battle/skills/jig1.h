#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// The same turn, once.
struct jig1 : eng::ComponentOf<jig1> {
  void start() override;
};

}  // namespace game
