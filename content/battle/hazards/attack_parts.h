#pragma once
// Pieces shared by the bosses' attacks and the hazard monsters.
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "game/battle/hero/hit.h"

namespace content {

// What the recap after a defeat calls an attack, and which kind of foe it came from.
struct Hurter {
  const char* name;
  game::HurtKind kind;
};

// An enemy object that hurts the hero it overlaps. A dynamic body, so that contacts with the kinematic
// hero are reported.
void hurts(eng::World& w, eng::Entity& e, float radius, int damage, Hurter by);
// A turn whose forward axis lies in the screen's plane at `degrees`, and the turn that lays a child's
// sprite back flat on the screen with its x axis along its parent's forward.
eng::Quat forwardAt(float degrees);
eng::Quat flatAlongForward();
// A red disc (named "warning") that fills in for `warn` seconds, then a burst that hurts for `burst`
// seconds; the whole object goes with the burst.
void buildMarkedBurst(eng::World& w, eng::Entity& root, float warn, float burst, float radius, int damage, Hurter by);

}  // namespace content
