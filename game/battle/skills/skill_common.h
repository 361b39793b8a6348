#pragma once
// What the skill parts share: the cooldown level, the run state, the hero, and the geometry of aiming and of
// beams.
#include <vector>

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/scene/kept_find.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The cooldown upgrade's level (entry 11 of the run state), 0 without a run state.
int cooldownLevel(const MyData* md);

namespace skill {

// No emitter fires faster than twice a second, whatever the cooldown level: the irregular emitter's early
// shot, the chain lightning and the poison waves keep this floor too, so the firing rate never follows the
// frame rate.
inline constexpr float kIntervalFloor = 0.5f;
inline constexpr float kBeamLift = 0.4f;       // beams leave from a little above their source
inline constexpr float kBeamReach = 5.0f;      // a beam longer than this does not strike

MyData* runState(eng::World& w);
eng::Entity* hero(eng::World& w);
// The same, through a kept lookup (for callers that ask every frame).
eng::Entity* hero(eng::World& w, eng::KeptFind& kept);
// Turns t about z so its right axis points at target.
void faceRight(eng::Transform& t, eng::Vec3 target);
// A beam: one unit along its forward axis, stretched from the source (lifted) to the target.
void beam(eng::Transform& t, eng::Vec3 source, eng::Vec3 target);
// The k-th nearest (1 = nearest) of a registry snapshot, or null when the list is shorter.
eng::Entity* kthNearest(const std::vector<eng::Ref<eng::Entity>>& s, int k);

}  // namespace skill
}  // namespace game
