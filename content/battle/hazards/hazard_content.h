#pragma once
// Template paths of the hazards' shots.
#include <string_view>

#include "engine/fwd.h"
namespace content {

namespace hazard_paths {
inline constexpr const char* kSpitRing = "shots/spit_ring";
inline constexpr const char* kShieldOrbs = "shots/shield_orbs";
inline constexpr const char* kOrbBurst = "shots/orb_burst";
inline constexpr const char* kVentSpark = "shots/vent_spark";
// What the hazard monsters fire or drop.
inline constexpr const char* kShots[] = {kSpitRing, kShieldOrbs, kOrbBurst};
}  // namespace hazard_paths

void registerHazardTemplates(eng::World& world);
// Builds the hazard monster of that template path into root; false for any other path.
bool buildHazardMonster(eng::World& world, eng::Entity& root, std::string_view path);
// Builds the shot of a hazard monster (one of hazard_paths::kShots) of that template path into root; false
// for any other path.
bool buildHazardShot(eng::World& world, eng::Entity& root, std::string_view path);
// Builds the hazard of that template path that is no monster (the whirlwind, the vent, the vent's sparks) into
// root, a vent letting out its sparks from the template at `sparks`; false for any other path.
bool buildHazard(eng::World& world, eng::Entity& root, std::string_view path,
                 std::string_view sparks = hazard_paths::kVentSpark);

}  // namespace content
