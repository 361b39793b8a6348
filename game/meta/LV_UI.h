#pragma once
// The level label: keeps the level table's working copy equal to the profile's level and experience, and
// shows the level on its own entity's text.
#include <cstdint>

#include "engine/scene/component.h"

namespace game {

struct LV_UI : eng::ComponentOf<LV_UI> {
  std::int32_t lvint = 0;  // unused

  void update() override;
};

}  // namespace game
