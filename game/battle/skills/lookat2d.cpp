/*
 * Each frame's ssccz() call also refreshes the registry's ranked list, which other skill parts
 * read without re-ranking it themselves.
 */
#include "game/battle/skills/lookat2d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void lookat2d::update() {
  if (auto* reg = findRegistry(world(), keptRegistry_)) faceRight(transform(), reg->ssccz()->position());
}

}  // namespace game
