/*
 * Runs the boss frame by frame: copy its life to the run state, face the hero, draw an action if
 * `skill` allows, then attack or chase. A hit lowers `life`, the next update copies it to `md`,
 * and the update after that can enter the dying branch.
 */
#include "game/battle/boss/boss.h"

#include "engine/scene/world.h"
#include "game/battle/boss/boss_common.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"

namespace game {

namespace {
constexpr float kLifeFactor = 8.35f;
}

void boss::start() { life *= kLifeFactor; }

void boss::update() {
  auto& w = world();
  float dt = w.time().deltaTime;
  // Dying: the run state holds 1 or less. The effect comes once, the win 4 s later; nothing else moves.
  if (md && md->boss生命 <= 1) {
    if (!isr) {
      if (dieeff) w.instantiate(dieeff, transform().position(), eng::identityQuat());
      isr = true;
    }
    lif += dt;
    if (lif > bossing::kDyingSeconds) md->boss生命 = 0;
    return;
  }
  WDtime1 += dt;
  if (md) md->boss生命 = life;
  eng::Entity* hero = keptHero_.get(w, names::kHero);
  time += dt;
  bossing::faceHero(transform(), hero);
  bossing::setIin(spine.get(), bossing::kMoving);
  // Draws 0 to 3. A 2 leaves `skill` true, so the next frame draws again.
  if (skill) ra = w.random().range(0, 4);
  if (!bossing::runAttack(*this)) return;
  bossing::stepToward(transform(), hero, speed, dt);
  // Holds `ra` at the chase until `skillend` sets `skill` again.
  skill = false;
  bossing::setIin(spine.get(), bossing::kMoving);
}

void boss::onParticleCollision(eng::Entity& other) { bossing::takeHit(*this, other, true); }

}  // namespace game
