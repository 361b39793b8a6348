/*
 * Sets the x scale once at start from the side the hero is on.
 */
#include "game/battle/hazards/lookat.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void lookat::start() {
  eng::Entity* hero = world().find(names::kHero);
  if (!hero) return;
  float hx = hero->transform().position().x, x = transform().position().x;
  // Either write replaces the whole scale, so y and z become 1 too; two strict tests leave an
  // equal x alone.
  if (hx > x) transform().setLocalScale(eng::Vec3(1, 1, 1));
  if (hx < x) transform().setLocalScale(eng::Vec3(-1, 1, 1));
}

}  // namespace game
