#pragma once
// The floating number of a hit, made only when the player's damage-number setting shows it (all, large
// hits only, off). The number a hit shows is drawn by the caller whatever the setting, so a run goes the
// same way with numbers on or off.
//
// A large hit is one that stands out: at least 1.5 times the running mean of the hits dealt before it (the
// mean moves a sixteenth of the way toward each hit). With one weapon dealing one damage, none stands out;
// a stronger weapon's hits, and the first hits after an attack upgrade, do.
#include "engine/core/math.h"
#include "engine/scene/service.h"

namespace eng {
class Entity;
class World;
}  // namespace eng

namespace game {

class HitScale final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  explicit HitScale(eng::World&) {}

  static constexpr float kLarge = 1.5f;
  static constexpr float kFollow = 1.0f / 16.0f;

  // Counts a hit of that damage; true when it was large against the hits before it.
  bool count(float damage);
  float mean() const { return mean_; }

 private:
  float mean_ = 0;
  bool any_ = false;
};

// Counts the hit, then writes shown into the template and makes a copy at `at` when the setting shows a hit
// of that damage, enlarged as labels are when the player chose large text. Returns the copy, or null when
// none was made.
eng::Entity* showDamageNumber(eng::World& w, eng::Entity* numberTemplate, int shown, float damage, eng::Vec3 at);

}  // namespace game
