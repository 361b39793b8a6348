/*
 * At its start the object compares its x with the hero's and mirrors itself if the hero is to the
 * left; equal x counts as right.
 */
#include "game/battle/skills/skillsize.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void skillsize::start() {
  eng::Entity* h = hero(world());
  if (!h) return;
  bool heroRight = h->transform().position().x - transform().position().x >= 0;
  transform().setLocalScale(heroRight ? eng::Vec3(1, 1, 1) : eng::Vec3(-1, 1, 1));
}

}  // namespace game
