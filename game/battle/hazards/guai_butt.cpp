/*
 * Pairs a timed spawner with a bullet that takes its aim once at start and then flies straight.
 */
#include "game/battle/hazards/guai_butt.h"

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void guai_butt::update() {
  time += world().time().deltaTime;
  if (time > ttime) {
    time = 0;
    if (a) world().instantiate(a, transform().position(), eng::identityQuat());
  }
}

void guai_butt1::start() {
  t = world().find(names::kHero);
  // With no hero, or one at this very spot, the direction is zero and the bullet does not move.
  if (t) pos = eng::normalizedOrZero(t->transform().position() - transform().position());
}

void guai_butt1::update() {
  transform().setPosition(transform().position() + pos * speed * world().time().deltaTime);
  if (t && glm::distance(t->transform().position(), transform().position()) < 0.2f) world().destroy(entity());
}

}  // namespace game
