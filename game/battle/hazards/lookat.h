#pragma once
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Faces the hero's side once, at start, by the sign of its x scale; level with the hero it keeps its scale.
struct lookat : eng::ComponentOf<lookat> {
  void start() override;
};

}  // namespace game
