#pragma once
// The named entities and tags the battle finds, and where its shared records live.
#include "game/data/paths.h"

namespace game::names {
inline constexpr const char* kHero = "play";
inline constexpr const char* kRegistry = "guai_arr";
inline constexpr const char* kHitFlash = "被击打";
inline constexpr const char* kMonsterTag = "Finish";
inline constexpr const char* kClearedTag = "guais";
// A warning drawn before an attack lands (a marker on the ground, a stripe along a charge): what a player
// sees coming, and what the bot steps away from.
inline constexpr const char* kWarning = "warning";
}  // namespace game::names
