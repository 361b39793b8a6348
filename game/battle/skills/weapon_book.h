#pragma once
// What the seven weapons do at each level, as the player is told it: the damage of one hit, the time between
// two shots before the cooldown upgrade, and in a few words what the level brings over the one before. The
// content fills it from the same tables it builds the skill objects from.
#include <array>
#include <string>

#include "engine/scene/service.h"

namespace game {

struct MyData;
struct zb;

class WeaponBook final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  static constexpr int kWeapons = 7, kLevels = 6;
  // Cards raise a weapon to 5; the sixth level is the test panel's bonus tier.
  static constexpr int kTopCardLevel = 5;

  struct Level {
    int damage = 0;       // one hit, before the attack upgrades and the attack total
    float interval = 0;   // seconds between two shots (the wheel: between two sets of blades)
    std::string adds;     // what this level brings over the one below it, a few words
  };

  explicit WeaponBook(eng::World&) {}

  Level& at(int weapon, int level) { return levels_[weapon][level - 1]; }
  // Null outside weapons 0 to 6 and levels 1 to 6.
  const Level* find(int weapon, int level) const;

  // One hit of `weapon` at `level` in the run now: its base, the attack upgrades and the profile's attack
  // total, as a projectile's `hit` reckons it.
  int damagePerHit(int weapon, int level, const MyData* md, const zb* profile) const;
  // Seconds between two shots at `level` with the run's cooldown level, as the weapon's own emitter shortens
  // them.
  float cooldown(int weapon, int level, const MyData* md) const;
  // "下一级：..." with what the next level brings, or "已满级" at the top card level.
  std::string nextLine(int weapon, int level) const;

 private:
  std::array<std::array<Level, kLevels>, kWeapons> levels_{};
};

}  // namespace game
