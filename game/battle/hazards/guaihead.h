#pragma once
#include <limits>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// A lunging head: it hovers 1.5 units from its body `s` toward the hero and, as the curve `a` (at time x 0.5)
// rises, lunges toward the point `s1`.
//
// The lunge has a reach and a warning, both off by default. The point `s1` is kept within `leash` of the
// rest point, so a lunge goes no farther than that. `lungeAt` is the time in the curve's loop at which the
// curve leaves 0; from `warnFor` seconds before it the warning `warn` (a glow) lights: its renderer's alpha
// rises from kWarnFrom to kWarnTo, then fades out over the lunge. The clock waits at the warning's start
// while the hero is farther than `reach` from the head, and goes back there if the hero has left the reach
// by the time the lunge would start: no lunge starts at a hero out of reach, and none without its whole
// warning. The head places itself after the frame's steps, from where its body and point are now.
struct guaihead : eng::ComponentOf<guaihead> {
  eng::AnimationCurve a;
  eng::Ref<eng::Entity> s;   // the body
  eng::Ref<eng::Entity> s1;  // the lunge point
  float time = 0;
  eng::Vec3 p{0.0f};
  float reach = std::numeric_limits<float>::infinity();
  float leash = std::numeric_limits<float>::infinity();
  float lungeAt = 0;
  float warnFor = 0;
  eng::Ref<eng::Entity> warn;
  static constexpr float kRest = 1.5f;
  static constexpr float kWarnFrom = 0.3f, kWarnTo = 0.9f, kFadeSeconds = 0.5f;
  void lateUpdate() override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
