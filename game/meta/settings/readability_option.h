#pragma once
// One button of the readability settings. A choice button picks its value of a setting (text size: normal,
// large; damage numbers: all, large hits only, off) and looks chosen while the setting holds it; a switch
// (screen flash and shake, quality marks) flips its setting and shows 开 or 关. Each press writes the
// settings file at once.
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct readability_option : eng::ComponentOf<readability_option> {
  enum class setting : int { textSize, damageNumbers, flashAndShake, qualityMarks };

  setting which = setting::textSize;
  int value = 0;          // a choice button: the value it picks (the setting's enum)
  bool isSwitch = false;  // a switch: flips an on/off setting instead
  eng::SpriteRef chosenLook = nullptr;  // the button's picture while chosen (a switch: while on)
  eng::SpriteRef idleLook = nullptr;
  eng::Ref<eng::Entity> word;  // a switch's label: 开 or 关

  void press();
  bool chosen();  // the setting holds this button's value (a switch: is on)

  void lateUpdate() override;
};

}  // namespace game
