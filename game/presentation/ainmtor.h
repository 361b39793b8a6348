#pragma once
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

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

// Sets its label to the number of monsters the registry on `a` found last.
struct guan_num : eng::ComponentOf<guan_num> {
  eng::Ref<eng::Entity> a;
  void update() override;
};

}  // namespace game
