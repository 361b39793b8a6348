/*
 * Fixes a direction at start and then moves along it at the curve's speed, without aiming again.
 */
#include "game/battle/boss/boss_huixian.h"

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void boss_huixian::start() {
  play = world().find(names::kHero);
  // With no hero `pos` stays zero and the shot stands still.
  if (play) pos = eng::normalizedOrZero(play->transform().position() - transform().position());
}

void boss_huixian::update() {
  float dt = world().time().deltaTime;
  time += dt;
  transform().setPosition(transform().position() + pos * a.evaluate(time) * dt);
}

}  // namespace game
