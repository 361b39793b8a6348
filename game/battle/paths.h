#pragma once
// Where the battle finds its shared records and named entities.
namespace game::paths {
inline constexpr const char* kProfile = "ins/zb";
inline constexpr const char* kRunState = "ins/SKill";
}  // namespace game::paths

namespace game::names {
inline constexpr const char* kHero = "play";
inline constexpr const char* kRegistry = "guai_arr";
inline constexpr const char* kHitFlash = "被击打";
inline constexpr const char* kMonsterTag = "Finish";
inline constexpr const char* kClearedTag = "guais";
}  // namespace game::names
