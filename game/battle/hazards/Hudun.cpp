/*
 * Adds up frame time and spawns a child copy whenever the sum passes timea.
 */
#include "game/battle/hazards/Hudun.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void Hudun::update() {
  time += world().time().deltaTime;
  if (time > timea) {
    time = 0;
    if (a) world().instantiate(a, entity());
  }
}

}  // namespace game
