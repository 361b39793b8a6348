#pragma once
#include "engine/scene/component.h"
#include "engine/scene/kept_find.h"

namespace game {

// The walls of a corridor arena hold the hero too: after every frame step it is kept within the
// corridor, so the fixed camera of a narrow stage always has it in view.
struct corridor : eng::ComponentOf<corridor> {
  float halfWidth = 5;
  float halfHeight = 7;
  void lateUpdate() override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
