/*
 * Helpers the bosses call from their updates to set the animation parameter, mirror the sprite and
 * move. Each does nothing on a null entity, so callers pass lookups on unchecked.
 */
#include "game/battle/boss/boss_common.h"

#include "engine/anim/animator.h"

namespace game::bossing {

void setIin(eng::Entity* spine, int value) {
  if (!spine) return;
  if (auto* a = spine->get<eng::Animator>()) a->setInteger("iin", value);
}

void faceHero(eng::Transform& t, const eng::Entity* hero) {
  if (!hero) return;
  float x = t.position().x, hx = hero->transform().position().x;
  if (x < hx) t.setLocalScale(eng::Vec3(1, 1, 1));
  if (x >= hx) t.setLocalScale(eng::Vec3(-1, 1, 1));
}

void stepToward(eng::Transform& t, const eng::Entity* hero, float speed, float dt) {
  if (!hero) return;
  // Unit length keeps the pace independent of distance.
  eng::Vec3 dir = eng::normalizedOrZero(hero->transform().position() - t.position());
  t.setPosition(t.position() + dir * speed * dt);
}

}  // namespace game::bossing
