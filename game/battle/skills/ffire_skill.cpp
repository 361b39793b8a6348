/*
 * Each frame rolls a full or shortened threshold for the shared counter, so the firing moment
 * varies.
 */
#include "game/battle/skills/ffire_skill.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void ffire_skill::update() {
  int k = world().random().range(-1, 1);  // -1 or 0, drawn anew every frame
  time = flooredInterval();
  // An interval of 2 gives 2 or 1; 1.2 gives 1.2 or 0.5.
  countAndFire(*this, std::max(time + float(k), kIntervalFloor));
}

}  // namespace game
