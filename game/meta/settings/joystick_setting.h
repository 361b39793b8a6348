#pragma once
// Puts the profile's joystick setting into the joystick it sits beside: 摇杆 on is the floating
// joystick (its base jumps under the finger), off the fixed one (the base stays where it rests).
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct joystick_setting : eng::ComponentOf<joystick_setting> {
  ::game::zb* zb = nullptr;  // the profile

  void update() override;  // follows the profile, so a change in the pause panel applies at once
};

}  // namespace game
