/*
 * Each frame sets fixed on its entity's YaoGan to the opposite of the profile's 摇杆 flag.
 */
#include "game/meta/settings/joystick_setting.h"

#include "engine/scene/entity.h"
#include "game/battle/hero/YaoGan.h"

namespace game {

void joystick_setting::update() {
  if (!zb) return;
  if (auto* stick = entity().get<YaoGan>()) stick->fixed = !zb->摇杆;
}

}  // namespace game
