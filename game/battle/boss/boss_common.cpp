/*
 * Holds the helpers the boss behaviours call each frame or on a hit, so that animation, facing,
 * movement and the test for being down work alike for them. A missing spine, hero or boss is
 * accepted and changes nothing.
 */
#include "game/battle/boss/boss_common.h"

#include "engine/anim/animator.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"

namespace game::bossing {

void setIin(eng::Entity* spine, int value) {
  if (!spine) return;
  if (auto* a = spine->get<eng::Animator>()) a->setInteger("iin", value);
}

bool down(const eng::Entity* boss) {
  if (!boss) return false;
  if (auto* b = boss->get<game::boss>()) return b->down();
  if (auto* b = boss->get<boss1>()) return b->down();
  if (auto* b = boss->get<boss2>()) return b->down();
  return false;
}

void disarm(eng::Entity& boss) {
  eng::World* w = boss.world();
  if (!w) return;
  for (auto* h : boss.getAllInChildren<hitn>(true)) w->destroy(*h);
}

// Replaces the whole local scale, so any other size given to the boss does not survive the call.
void faceHero(eng::Transform& t, const eng::Entity* hero) {
  if (!hero) return;
  float x = t.position().x, hx = hero->transform().position().x;
  if (x < hx) t.setLocalScale(eng::Vec3(1, 1, 1));
  if (x >= hx) t.setLocalScale(eng::Vec3(-1, 1, 1));
}

// The step length ignores the distance left: speed 2 and dt 0.05 move 0.1 units. Exactly on the
// hero the direction is zero and the boss stays put.
void stepToward(eng::Transform& t, const eng::Entity* hero, float speed, float dt) {
  if (!hero) return;
  eng::Vec3 dir = eng::normalizedOrZero(hero->transform().position() - t.position());
  t.setPosition(t.position() + dir * speed * dt);
}

}  // namespace game::bossing
