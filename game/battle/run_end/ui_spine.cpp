/*
 * Resets the skeleton before setting the animation, so a repeated call starts it over without
 * looping.
 */
#include "game/battle/run_end/ui_spine.h"

#include "engine/scene/entity.h"

namespace game {

void ui_spine::vvv() {
  auto* skeleton = entity().get<eng::SkeletonAnimation>();
  a = skeleton;
  if (!skeleton) return;
  skeleton->reset();
  skeleton->setAnimation(0, aa, false);
}

}  // namespace game
