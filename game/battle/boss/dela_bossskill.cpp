/*
 * Adds up frame time and activates another entity once the delay is reached.
 */
#include "game/battle/boss/dela_bossskill.h"

#include "engine/scene/world.h"

namespace game {

void dela_bossskill::update() {
  time += world().time().deltaTime;
  if (time >= dealy && a) a->setActive(true);
}

}  // namespace game
