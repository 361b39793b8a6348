/*
 * Finds the hero once at start, then turns toward it on each update; without one it keeps its
 * rotation.
 */
#include "game/battle/hazards/suodingWanJia.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void suodingWanJia::start() { a = world().find(names::kHero); }

void suodingWanJia::update() {
  if (a) transform().lookAt(a->transform().position(), eng::Vec3(0, 1, 0));
}

}  // namespace game
