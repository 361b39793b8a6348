#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// Turns its right axis toward the nearest monster every frame.
struct lookat2d : eng::ComponentOf<lookat2d> {
  void update() override;
  eng::KeptFind keptRegistry_;  // the registry, found once and kept
};

}  // namespace game
