#pragma once
#include "engine/fwd.h"

namespace game::bossing {
// Sets the bar's "_cull" to life / full. A bar whose boss started with no life shows empty rather than
// dividing by zero.
void showLife(eng::Entity& bar, float life, float full);
// Undoes the mirroring of the boss the bar hangs from: the bar fills from the left whichever way the boss
// faces. Run after the boss has turned for the frame.
void keepUnmirrored(eng::Entity& bar);
}  // namespace game::bossing
