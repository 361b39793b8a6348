#pragma once
// Template paths of the boss fights.
#include <string_view>

#include "engine/fwd.h"
namespace content {

namespace boss_paths {
inline constexpr const char* kBrute = "bosses/brute";
inline constexpr const char* kDasher = "bosses/dasher";
inline constexpr const char* kBoss15 = "bosses/boss15";  // the copy is named "boss15(Clone)": its heal finds it
inline constexpr const char* kCaster = "bosses/caster";
inline constexpr const char* kSlam = "bosses/attacks/slam";
inline constexpr const char* kBurst = "bosses/attacks/burst";
inline constexpr const char* kRing = "bosses/attacks/ring";
inline constexpr const char* kRingTurned = "bosses/attacks/ring_turned";
inline constexpr const char* kChargeAura = "bosses/attacks/charge";
inline constexpr const char* kDashWarning = "bosses/attacks/dash_warning";
inline constexpr const char* kHoming = "bosses/attacks/homing";
inline constexpr const char* kBoomerang = "bosses/attacks/boomerang";
// Everything the bosses' attacks make, each with its own damage.
inline constexpr const char* kAttacks[] = {kSlam,        kBurst,       kRing,   kRingTurned,
                                           kChargeAura, kDashWarning, kHoming, kBoomerang};
inline constexpr const char* kDeath = "fx/boss_death";
inline constexpr const char* kEndFlash = "fx/boss_end_flash";
}  // namespace boss_paths

void registerBossTemplates(eng::World& world);
// Builds the boss of that template path (brute, dasher, boss15 or caster) into root; false for any other
// path.
bool buildBoss(eng::World& world, eng::Entity& root, std::string_view path);
// Builds the attack of that template path (one of kAttacks) into root; false for any other path.
bool buildBossAttack(eng::World& world, eng::Entity& root, std::string_view path);
// How far the dasher's charge carries it, and its speed: its warning stripe is that long.
float boss1DashReach();
float boss1DashSpeed();

}  // namespace content
