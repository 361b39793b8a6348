/*
 * The interval is recomputed from the saved base every frame, so a new cooldown level applies at
 * once.
 */
#include "game/battle/skills/jig.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void jig::update() {
  time = flooredInterval();
  countAndFire(*this, time);
}

}  // namespace game
