/*
 * Waits out a delay, then spawns on each update, since time is not reset.
 */
#include "game/battle/hazards/ttanping.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void ttanping::update() {
  time += world().time().deltaTime;
  if (time > a && b) world().instantiate(b, transform().position(), eng::identityQuat());
}

}  // namespace game
