#include "game/battle/boss/boss1.h"

#include "engine/scene/world.h"
#include "game/battle/boss/boss_common.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"

namespace game {

void boss1::update() {
  auto& w = world();
  float dt = w.time().deltaTime;
  if (md && md->boss生命 <= 1) {
    // "iin" back to walking: the clip under way plays out and the animator starts no other.
    bossing::setIin(spine.get(), bossing::kMoving);
    if (!isr) {
      if (dieeff) w.instantiate(dieeff, transform().position(), eng::identityQuat());
      bossing::disarm(entity());
      isr = true;
    }
    lif += dt;
    if (lif > bossing::kDyingSeconds) md->boss生命 = 0;
    return;
  }
  WDtime1 += dt;
  if (md) md->boss生命 = life;
  if (down()) {  // the last point of life: the dying phase begins on the next step, no action before it
    bossing::setIin(spine.get(), bossing::kMoving);
    return;
  }
  eng::Entity* hero = keptHero_.get(w, names::kHero);
  time += dt;
  bossing::faceHero(transform(), hero);
  bossing::setIin(spine.get(), bossing::kMoving);
  if (skill) ra = w.random().range(0, 4);
  if (bossing::runAttack(*this)) {
    bossing::stepToward(transform(), hero, speed, dt);
    skill = false;
    bossing::setIin(spine.get(), bossing::kMoving);
    if (time > bossing::kChaseSeconds) {
      time = 0;
      skill = true;
    }
  }
  // The dash runs beside every action; until it starts, its direction follows the hero.
  if (cf) {
    transform().setPosition(transform().position() + eng::normalizedOrZero(chongf) * kDashSpeed * dt);
  } else if (hero) {
    chongf = eng::normalizedOrZero(hero->transform().position() - transform().position());
  }
}

bool boss1::down() const { return life <= 1 || (md && md->boss生命 <= 1); }

void boss1::onParticleCollision(eng::Entity& other) { bossing::takeHit(*this, other, true); }

}  // namespace game
