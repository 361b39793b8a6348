/*
 * Runs a boss that copies its life into the run state before testing for its fall, so the final
 * value of 0 or less gets written too. While it stands, finished attacks and timed chases set
 * skill again, which triggers the next draw.
 */
#include "game/battle/boss/boss2.h"

#include "engine/scene/world.h"
#include "game/battle/boss/boss_common.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"

namespace game {

void boss2::update() {
  auto& w = world();
  float dt = w.time().deltaTime;
  WDtime1 += dt;
  if (md) md->boss生命 = life;
  eng::Entity* hero = keptHero_.get(w, names::kHero);
  time += dt;
  if (down()) {  // fallen: time stops, and it neither attacks nor hurts any more
    w.time().timeScale = 0;
    bossing::setIin(spine.get(), bossing::kMoving);
    bossing::disarm(entity());
    return;
  }
  bossing::faceHero(transform(), hero);
  // Draws 0 to 3. A 2 leaves skill set, so the next frame simply draws again.
  if (skill) ra = w.random().range(0, 4);
  if (!bossing::runAttack(*this)) return;
  bossing::stepToward(transform(), hero, speed, dt);
  skill = false;
  bossing::setIin(spine.get(), bossing::kMoving);
  // The timer counts from its last reset, not from the moment the chase was drawn.
  if (time > bossing::kChaseSeconds) {
    time = 0;
    skill = true;
  }
}

void boss2::onParticleCollision(eng::Entity& other) { bossing::takeHit(*this, other, false); }

}  // namespace game
