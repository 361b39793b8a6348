/*
 * Alternates aiming and charging on one clock; pos holds the last aim and stays fixed through the
 * charge.
 */
#include "game/battle/hazards/JIngyingcongFeng.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void JIngyingcongFeng::update() {
  float dt = world().time().deltaTime;
  time += dt;
  if (time < kCycle && time > a) {
    transform().setPosition(transform().position() + pos * kChargeSpeed * dt);
    return;
  }
  // The frame that ends a cycle aims instead of moving. With a at 1, a charge covers about 5
  // units.
  if (time > kCycle) time = 0;
  if (eng::Entity* hero = keptHero_.get(world(), names::kHero))
    pos = eng::normalizedOrZero(hero->transform().position() - transform().position());
}

}  // namespace game
