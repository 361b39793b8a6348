/*
 * Clamps the hero's position to a box centred on the origin.
 */
#include "game/battle/stage/corridor.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void corridor::lateUpdate() {
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  if (!hero) return;
  eng::Vec3 p = hero->transform().position();
  eng::Vec3 kept(std::clamp(p.x, -halfWidth, halfWidth), std::clamp(p.y, -halfHeight, halfHeight), p.z);
  // Written only when clamping changed something: x 5.5 becomes 5, while x 3 writes nothing.
  if (kept != p) hero->transform().setPosition(kept);
}

}  // namespace game
