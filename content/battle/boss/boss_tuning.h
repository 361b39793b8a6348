#pragma once
// Boss tuning: the three kinds, their attacks and the timing that makes every attack readable.
#include "engine/core/color.h"

namespace content::tuning {

// Every attack shows its warning (a wind-up pose, a marker on the ground, a flash) for at least this long
// before it can hurt.
inline constexpr float kTelegraphSeconds = 0.4f;

// One boss kind. `life` is the scene value: the brute multiplies it by 8.35 at its start.
struct BossKind {
  const char* sprite;
  float speed;         // chase, units per second (the fresh hero walks 3)
  float life;
  float hitSpacing;    // least seconds between two hits it takes
  int touchDamage;
  float radius;        // collider
  float barY;          // life bar height above its centre
};
inline constexpr BossKind bruteBoss{"boss/brute", 1.3f, 40.0f, 0.15f, 9, 1.1f, 2.0f};
inline constexpr BossKind dasherBoss{"boss/dasher", 1.5f, 900.0f, 0.15f, 14, 1.0f, 1.8f};
inline constexpr BossKind casterBoss{"boss/swift", 1.8f, 700.0f, 0.15f, 10, 0.9f, 1.7f};

struct BossAttacks {
  // The brute's slam: three markers around the hero, each bursting after `slamWarn`.
  float slamWarn = 0.85f, slamBurst = 0.35f, slamRadius = 1.0f;
  int slamDamage = 15;
  // Rings of slow shots from the brute and the caster.
  int ringShots = 12;
  float ringSpeed = 3.2f, ringLife = 5.0f;
  int ringDamage = 7;
  // The dasher's charge and the line of bursts it sends after a hero.
  float dashWindUp = 0.7f, dashSeconds = 0.9f;
  int dashDamage = 20;
  float burstWarn = 0.7f;
  int burstDamage = 18;
  // The caster's homing and curve shots: five at a time and hard to outrun, so each one hurts less than a
  // slam or a charge.
  float homingSpeed = 3.6f, homingLife = 6.0f;
  int homingDamage = 7;
  float curveSpeed = 7.0f, curveLife = 3.2f;
  int curveDamage = 8;
};
inline constexpr BossAttacks bossAttacks;

}  // namespace content::tuning
