#include "game/battle/boss/boss.h"

#include "engine/scene/world.h"
#include "game/battle/boss/boss_common.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"

namespace game {

void boss::start() { life *= kLifeFactor; }

void boss::update() {
  auto& w = world();
  float dt = w.time().deltaTime;
  // Dying: the run state holds 1 or less. The effect comes once, the win 4 s later; nothing else moves.
  if (md && md->boss生命 <= 1) {
    // "iin" back to walking: the clip under way plays out (its attacks come to nothing, see BossSkill) and
    // the animator starts no other.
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
  if (!bossing::runAttack(*this)) return;
  bossing::stepToward(transform(), hero, speed, dt);
  skill = false;
  bossing::setIin(spine.get(), bossing::kMoving);
}

bool boss::down() const { return life <= 1 || (md && md->boss生命 <= 1); }

void boss::onParticleCollision(eng::Entity& other) { bossing::takeHit(*this, other, true); }

}  // namespace game
