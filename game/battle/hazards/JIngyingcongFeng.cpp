#include "game/battle/hazards/JIngyingcongFeng.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void JIngyingcongFeng::update() {
  float dt = world().time().deltaTime;
  time += dt;
  if (charging()) {
    transform().setPosition(transform().position() + pos * kChargeSpeed * dt);
  } else {
    if (time > kCycle) time = 0;
    if (eng::Entity* hero = keptHero_.get(world(), names::kHero))
      pos = eng::normalizedOrZero(hero->transform().position() - transform().position());
  }
  if (eng::Renderer* r = warn ? warn->get<eng::Renderer>() : nullptr) {
    // Brightens as the charge nears; at time 2 exactly it aims again and shows the line from the start.
    float f = time > a ? 0.0f : (a > 0 ? time / a : 1.0f);
    r->color.a = charging() ? 0.0f : kWarnFrom + (kWarnTo - kWarnFrom) * f * f;
  }
}

}  // namespace game
