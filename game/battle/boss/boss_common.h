#pragma once
// What the three boss behaviours share: the "iin" parameter, facing, the action draw and the hit intake.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/battle/hero/hit.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/damage_numbers.h"
#include "game/battle/shown_text.h"

namespace game::bossing {

// The action chosen by `ra`: 0 and 1 are the two attacks, 2 does nothing, 3 is the chase.
inline constexpr int kAttackA = 0, kAttackB = 1, kChase = 3;
// What "iin" tells the animation set.
inline constexpr int kMoving = 1, kAttackAPose = 3, kAttackBPose = 2, kAttackOver = 6;
// An attack lasts this long, counted from the last reset of the action timer.
inline constexpr float kAttackSeconds = 0.5f;
// The chase of the dasher and the caster ends after this long.
inline constexpr float kChaseSeconds = 1.0f;
// The dying phase of the brute and the dasher.
inline constexpr float kDyingSeconds = 4.0f;

void setIin(eng::Entity* spine, int value);
// Whether the boss on this entity (of any kind) is down: the brute and the dasher from the hit that takes
// them to their last point of life through their dying phase, the caster from 0 life on. A boss that is
// down deals no damage and starts no attack. No boss, not down.
bool down(const eng::Entity* boss);
// Takes away the boss's touch: every contact damage on it and on what hangs from it (an aura it wears).
// What it already sent off keeps its own.
void disarm(eng::Entity& boss);
// Local scale (1, 1, 1) with the hero to the right, (-1, 1, 1) otherwise. No hero, no turn.
void faceHero(eng::Transform& t, const eng::Entity* hero);
// One step toward the hero at `speed` units a second (no step without a hero).
void stepToward(eng::Transform& t, const eng::Entity* hero, float speed, float dt);

// The attack steps of the frame for `ra` 0 and 1; returns whether the frame goes on (`ra` is the chase).
template <class B>
bool runAttack(B& b) {
  if (b.ra == kAttackA || b.ra == kAttackB) {
    setIin(b.spine.get(), b.ra == kAttackA ? kAttackAPose : kAttackBPose);
    b.skill = false;
    if (b.time >= kAttackSeconds) {
      b.time = 0;
      b.skill = true;
      setIin(b.spine.get(), kAttackOver);
    }
  }
  return b.ra >= 3;
}

// A particle hit: registers only when the last one is more than WDtime ago and the particle's owner deals
// skill damage. No knockback and no life steal, unlike a monster.
template <class B>
void takeHit(B& b, eng::Entity& other, bool floorAtOne) {
  if (!(b.WDtime1 > b.WDtime)) return;
  auto* h = other.get<hit>();
  if (!h) return;
  int d = h->hit1;
  b.life -= float(d);
  if (floorAtOne && b.life < 1) b.life = 1;
  if (b.down()) disarm(b.entity());  // gone before the next contacts are counted
  auto& w = b.world();
  if (auto* tally = w.template findService<RunTally>()) tally->dealt(h->skill, d, w.time().time);
  int k = w.random().range(100, 200);
  showDamageNumber(w, b.text.get(), d * k, float(d), b.transform().position());
  b.WDtime1 = 0;
}

}  // namespace game::bossing
