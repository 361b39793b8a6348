/*
 * Spawns a child copy whenever the timer t1 passes the interval t, then restarts the timer.
 */
#include "game/battle/hazards/guai_pendu.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void guai_pendu::update() {
  t1 += world().time().deltaTime;
  if (t1 > t) {
    t1 = 0;
    if (a) world().instantiate(a, entity());
  }
}

}  // namespace game
