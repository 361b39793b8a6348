/*
 * ssccz() re-ranks the monsters first; with none it returns the registry's own transform, so the
 * object moves there instead.
 */
#include "game/battle/skills/jianyu.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void jianyu::start() {
  if (auto* reg = findRegistry(world())) transform().setPosition(reg->ssccz()->position());
}

}  // namespace game
