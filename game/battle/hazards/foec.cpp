/*
 * Mirrors the x of a constant push once at start, depending on the hero's side.
 */
#include "game/battle/hazards/foec.h"

#include "engine/physics/constant_force2d.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void foec::start() {
  auto* f = entity().get<eng::ConstantForce2D>();
  eng::Entity* hero = world().find(names::kHero);
  if (!f || !hero) return;
  // Only the sign changes: right of the hero, a push of 3 becomes -3.
  if (transform().position().x - hero->transform().position().x > 0) f->relativeForce.x = -f->relativeForce.x;
}

}  // namespace game
