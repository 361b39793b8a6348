#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// Aims once at the nearest monster's place, then stays on the hero facing that point.
struct fire : eng::ComponentOf<fire> {
  eng::Vec3 s{0.0f};
  void start() override;
  void update() override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
