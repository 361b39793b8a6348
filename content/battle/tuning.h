#pragma once
// Battle tuning: every number a designer turns, with what it is for.
#include "engine/core/color.h"

namespace content::tuning {

// The arena is 40 x 20 units; the hero is clamped to it and the walls push monsters back in.
struct Arena {
  float halfWidth = 20, halfHeight = 10;
  float wallThickness = 0.6f;
};
inline constexpr Arena arena;
// Every fifth stage is a corridor just wider than the fixed camera's view (7.9 x 14 units, its centre
// within 1 of the middle): the hero sees the whole of it.
inline constexpr Arena corridor{4.2f, 6.3f, 0.6f};

// The follow clamps the camera to y -1.8..1.8 while the hero walks to y +-10, so the view must reach 8.2
// units and the hero's own drawing (0.95 below its feet to the life bar, 0.77 above with the run's bounce)
// past the clamped centre on both sides, and near the top the hero must stay below the clock and the skill
// bar, which cover the top 340 canvas pixels. The lens sits `lensRise` above the followed point: the view
// spans 9.3 below it and 13.3 above.
struct Camera {
  float orthographicSize = 11.3f;  // half the view's height: 22.6 units tall, 12.7 wide (85 px a unit)
  float lensRise = 2.0f;
  // The dark ground beyond the walls, seen past the side walls when the camera is clamped.
  float outsideMargin = 8.0f;
};
inline constexpr Camera camera;

struct Hero {
  float colliderRadius = 0.35f;
  float lifeBarWidth = 1.1f, lifeBarHeight = 0.14f, lifeBarY = -0.85f;
};
inline constexpr Hero hero;

// One melee monster kind. Life is the base on the template: monsters multiply it by 3.8 and the minute.
struct Melee {
  const char* path;
  const char* name;   // as the recap after a defeat names it
  const char* sprite;
  float speed;        // units per second; the fresh hero walks 3
  float life;
  float knockback;    // how far hits push it (1 = normal)
  int touchDamage;    // per accepted touch, at most four a second
  float radius;       // collider
  bool dropsGem = true;  // false: it leaves no experience gem
};
// Slow tanks, fast fragile swarmers and the middle: the mix makes the crowd read as waves.
inline constexpr Melee slime{"monsters/slime", "史莱姆", "monster/slime", 1.2f, 2.4f, 0.6f, 2, 0.42f, false};
inline constexpr Melee bat{"monsters/bat", "蝙蝠", "monster/bat", 2.2f, 0.8f, 1.5f, 1, 0.32f};
inline constexpr Melee skeleton{"monsters/skeleton", "骷髅", "monster/skeleton", 1.7f, 2.0f, 1.0f, 3, 0.4f};

// The ranged caster stands off at `range` and shoots slow bolts: a reason to keep moving.
struct Ranged {
  const char* path = "monsters/caster";
  const char* name = "法师";
  const char* boltName = "法师·法球";
  const char* sprite = "monster/caster";
  float speed = 1.5f;
  float life = 8.0f;  // ranged monsters take no 3.8 factor
  float knockback = 1.0f;
  int touchDamage = 2;
  float radius = 0.4f;
  float range = 6.0f;
  float fireInterval = 3.2f;  // seconds between bolts while in range
  float boltSpeed = 4.0f;
  int boltDamage = 2;
  float boltLifetime = 4.0f;
};
inline constexpr Ranged caster;

// One spawner per monster kind, each with its own base interval T (the bands shorten it to 0.1 T by minute
// 10) and a delay in seconds before its first monster. Slimes drop no gem (see Melee): they are the crowd to
// cut through, so the kills stay high while the gems come slower; the gem-carrying skeletons and casters join
// after the opening. Measured with the bot on a fresh profile: the first level-up at about 12-20 s, three or
// four in the first minute (seven before), about twelve by minute five.
struct SpawnerMix {
  float slime = 0.8f, bat = 1.3f, skeleton = 2.0f, caster = 5.0f;
  float slimeDelay = 0, batDelay = 0, skeletonDelay = 45, casterDelay = 50;
};
inline constexpr SpawnerMix spawners;

struct Effects {
  float deathLifetime = 0.45f;
  float numberLifetime = 0.6f;
  float numberRise = 0.9f;
  float numberSize = 0.38f;
  eng::Color numberColor = eng::Color::hex(0xFFF2C0);
  float flashSeconds = 0.25f;
};
inline constexpr Effects effects;

}  // namespace content::tuning
