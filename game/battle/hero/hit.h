#pragma once
#include <cstdint>

#include "engine/scene/component.h"

namespace game {

struct MyData;
struct zb;

// Skill damage: sits on every projectile that can hit a monster. hit1 is set on the template as the base
// damage and from the first frame on holds the current damage: base + attack upgrades + the attack total.
struct hit : eng::ComponentOf<hit> {
  std::int32_t hit1 = 1;
  std::int32_t xx = 0;
  MyData* x = nullptr;
  game::zb* zb = nullptr;
  std::int8_t skill = -1;  // the weapon (entry 0 to 6) whose damage this is, for the run's damage table

  void start() override;
  void update() override;
};

// What hurt the hero, as the recap after a defeat sorts it.
enum class HurtKind : std::uint8_t { monster, boss, hazard };

// Contact damage: sits on every enemy object that hurts the hero by touch. `from` is the name the recap
// shows for it (a string that lives as long as the program: the content's own words).
struct hitn : eng::ComponentOf<hitn> {
  std::int32_t h = 1;
  const char* from = nullptr;
  HurtKind kind = HurtKind::monster;
};

}  // namespace game
