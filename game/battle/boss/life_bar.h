#pragma once
#include "engine/fwd.h"

namespace game::bossing {
// Sets the bar's "_cull" to life / full. A bar whose boss started with no life shows empty rather than
// dividing by zero.
void showLife(eng::Entity& bar, float life, float full);
}  // namespace game::bossing
