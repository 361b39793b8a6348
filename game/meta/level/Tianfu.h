#pragma once
// The talent panel's button: opens and closes the panel from a given player level on.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct lv;

struct Tianfu : eng::ComponentOf<Tianfu> {
  bool s = false;            // the panel is shown, as far as this button knows
  eng::Ref<eng::Entity> a;   // the panel
  int lvint = 0;             // the level from which the panel opens
  ::game::lv* lv = nullptr;  // the level table
  // Shown when the button is pressed below lvint (otherwise nothing would tell the player why).
  eng::Ref<eng::Entity> locked;

  void ss();  // open or close the panel
};

}  // namespace game
