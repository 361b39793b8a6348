#pragma once
// A gold label: shows the profile's gold on its own entity's text, every frame.
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct glod : eng::ComponentOf<glod> {
  game::zb* zb = nullptr;  // set by the scene

  void update() override;
};

}  // namespace game
