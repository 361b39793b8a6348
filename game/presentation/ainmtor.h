#pragma once
#include <string_view>

#include "engine/scene/component.h"

namespace game {

// Turns the hit flash's "New Bool" back off; bound to the end of the flash animation.
struct ainmtor : eng::ComponentOf<ainmtor> {
  void ainmmmend();
  bool message(std::string_view name, float) override {
    if (name != "ainmmmend") return false;
    ainmmmend();
    return true;
  }
};

}  // namespace game
