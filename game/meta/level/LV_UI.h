#pragma once
// The player level label; keeps the level table's working copy equal to the profile while shown.
#include "engine/scene/component.h"

namespace game {

struct LV_UI : eng::ComponentOf<LV_UI> {
  int lvint = 0;

  void update() override;
};

}  // namespace game
