#include "game/battle/skills/fire.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void fire::start() {
  auto* reg = findRegistry(world());
  eng::Entity* nearest = reg && !reg->s.empty() ? reg->s.back().get() : nullptr;
  // With no monster on the field, keep the way the object already faces.
  s = nearest ? nearest->transform().position() : transform().position() + transform().right();
  transform().lookAt(s, eng::Vec3(0, 1, 0));
}

void fire::update() {
  transform().lookAt(s, eng::Vec3(0, 1, 0));
  if (eng::Entity* h = hero(world(), keptHero_)) transform().setPosition(h->transform().position());
}

}  // namespace game
