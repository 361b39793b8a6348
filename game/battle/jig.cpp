/*
 * Takes a fresh interval every frame, keeps it in time and passes it to countAndFire.
 */
#include "game/battle/jig.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skill_common.h"

namespace game {

using namespace skill;

void jig::update() {
  time = flooredInterval();
  countAndFire(*this, time);
}

}  // namespace game
