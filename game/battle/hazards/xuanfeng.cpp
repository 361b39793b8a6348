/*
 * Steps toward the hero's current place on each update, using a unit direction so that distance
 * does not change the speed.
 */
#include "game/battle/hazards/xuanfeng.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void xuanfeng::update() {
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  if (!hero) return;  // no hero, nothing to follow
  play = hero->transform().position();
  // Points away from the hero, hence the minus in the move below.
  eng::Vec3 v = eng::normalizedOrZero(transform().position() - play);
  transform().setPosition(transform().position() - v * speed * world().time().deltaTime);
}

}  // namespace game
