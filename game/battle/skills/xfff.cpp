#include "game/battle/skills/xfff.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void xfff::start() {
  auto* reg = findRegistry(world());
  int n = reg ? int(reg->s.size()) : 0;
  if (n == 0) {
    // Nothing to aim at: fly straight out along the object's own right axis.
    ss = eng::normalizedOrZero(transform().right());
    return;
  }
  // Aimed from the dart itself: aimed from the world origin, most darts flew away from their monster.
  eng::Entity* m = reg->s[world().random().range(0, n)].get();
  ss = m ? eng::normalizedOrZero(m->transform().position() - transform().position()) : eng::Vec3(0.0f);
}

void xfff::update() { transform().setPosition(transform().position() + ss * speed * world().time().deltaTime); }

}  // namespace game
