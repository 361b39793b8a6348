#include "game/battle/hazards/guaihead.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void guaihead::update() {
  if (!s || !s1) return;  // a head without its body or lunge point stays where it is
  p = s1->transform().position();
  time += world().time().deltaTime;
  eng::Vec3 body = s->transform().position();
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  eng::Vec3 d = hero ? eng::normalizedOrZero(hero->transform().position() - body) : eng::Vec3(0.0f);
  eng::Vec3 rest = body + d * kRest;
  float g = std::clamp(a.evaluate(time * 0.5f), 0.0f, 1.0f);
  transform().setPosition(rest + (p - rest) * g);
}

}  // namespace game
