#pragma once
// The floating number of a hit, made only when the player's damage-number setting shows it (all, large
// hits only, off). The number a hit shows is drawn by the caller whatever the setting, so a run goes the
// same way with numbers on or off.
#include "engine/core/math.h"

namespace eng {
class Entity;
class World;
}  // namespace eng

namespace game {

// Writes shown into the template and makes a copy at `at` when the setting shows a hit of damage on a
// target that had lifeBefore left. Returns the copy, or null when none was made.
eng::Entity* showDamageNumber(eng::World& w, eng::Entity* numberTemplate, int shown, float damage, float lifeBefore,
                              eng::Vec3 at);

}  // namespace game
