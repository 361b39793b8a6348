/*
 * Looks at the hero once at start, with y as up, and ignores later moves.
 */
#include "game/battle/hazards/ora.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void ora::start() {
  a = world().find(names::kHero);
  if (a) transform().lookAt(a->transform().position(), eng::Vec3(0, 1, 0));
}

}  // namespace game
