#pragma once
// Tints its own image by the profile's joystick flag.
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct sttiing1 : eng::ComponentOf<sttiing1> {
  ::game::zb* md = nullptr;  // the profile
  eng::Color c{1, 1, 1, 1};  // when the flag is true
  eng::Color noc{0.5f, 0.5f, 0.5f, 1};  // when it is false

  void update() override;
};

}  // namespace game
