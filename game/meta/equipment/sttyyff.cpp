/*
 * Copies the total chosen by ss from the profile into a and shows it each frame; without a
 * profile, a keeps its value.
 */
#include "game/meta/equipment/sttyyff.h"

#include <string>

#include "game/battle/shown_text.h"

namespace game {

void sttyyff::update() {
  if (zb) {
    switch (ss) {
      case s::攻击力: a = zb->攻击; break;
      case s::吸血: a = zb->吸血; break;
      case s::护甲: a = zb->护甲; break;
      case s::击退: a = zb->击退; break;
      case s::移动: a = zb->移动; break;
      case s::冷却: a = zb->冷却; break;
    }
  }
  setShownText(entity(), std::to_string(a));
}

}  // namespace game
