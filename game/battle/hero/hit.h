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

  void start() override;
  void update() override;
};

// Contact damage: sits on every enemy object that hurts the hero by touch.
struct hitn : eng::ComponentOf<hitn> {
  std::int32_t h = 1;
};

}  // namespace game
