/*
 * Each frame the object steps along its current right axis, so turning it bends the path; time
 * holds that frame's distance, not elapsed seconds.
 */
#include "game/battle/skills/jianqi.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void jianqi::update() {
  time = world().time().deltaTime * speed;
  transform().setPosition(transform().position() + transform().right() * time);
}

}  // namespace game
