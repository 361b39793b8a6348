/*
 * Each frame this recomputes the interval from the base saved in start(), counts the tagged
 * monsters and spawns one to three beam templates when both time and count allow.
 */
#include "game/battle/skills/ShanDian.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void ShanDian::start() {
  ac = daley;
  if (!md) md = runState(world());
}

void ShanDian::update() {
  daley = std::max(ac - 0.2f * float(cooldownLevel(md)), kIntervalFloor);
  world().findWithTag(names::kMonsterTag, monsters_);
  int count = int(monsters_.size());
  time += world().time().deltaTime;
  // time keeps growing while monsters are too few, so the strike comes as soon as enough appear.
  if (daley < time && count >= num) {
    if (a) world().instantiate(a);
    if (count >= 2 && b) world().instantiate(b);
    if (count >= 3 && c) world().instantiate(c);
    time = 0;
  }
}

}  // namespace game
