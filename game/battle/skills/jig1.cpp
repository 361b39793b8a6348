/*
 * Asking ssccz() refreshes the ranking before the turn; with no monsters the object faces the
 * registry's own place.
 */
#include "game/battle/skills/jig1.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void jig1::start() {
  if (auto* reg = findRegistry(world())) faceRight(transform(), reg->ssccz()->position());
}

}  // namespace game
