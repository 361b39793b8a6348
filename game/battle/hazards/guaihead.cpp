#include "game/battle/hazards/guaihead.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void guaihead::lateUpdate() {
  if (!s || !s1) return;  // a head without its body or lunge point stays where it is
  eng::Vec3 body = s->transform().position();
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  eng::Vec3 d = hero ? eng::normalizedOrZero(hero->transform().position() - body) : eng::Vec3(0.0f);
  eng::Vec3 rest = body + d * kRest;
  // The point on its leash around the rest point.
  p = s1->transform().position();
  if (eng::Vec3 off = p - rest; glm::length(off) > leash) {
    p = rest + off * (leash / glm::length(off));
    s1->transform().setPosition(p);
  }

  // The clock, within the curve's loop (time x 0.5 runs over its keys).
  float dt = world().time().deltaTime;
  float loop = 2.0f * (a.endTime() - a.startTime());
  float prev = time, next = time + dt;
  float windUp = lungeAt - warnFor;
  bool inReach = std::isinf(reach) || (hero && glm::distance(hero->transform().position(), rest) <= reach);
  // Out of reach, the clock waits at the warning's start, or goes back to it from inside the warning.
  time = !inReach && prev <= lungeAt && next > windUp ? windUp : next;
  if (a.postWrap == eng::WrapMode::Loop && a.startTime() == 0 && loop > 0 && time >= loop)
    time -= loop * std::floor(time / loop);

  float g = std::clamp(a.evaluate(time * 0.5f), 0.0f, 1.0f);
  transform().setPosition(rest + (p - rest) * g);

  if (eng::Renderer* r = warn ? warn->get<eng::Renderer>() : nullptr) {
    float alpha = 0;
    if (time > windUp && time <= lungeAt) {
      float f = warnFor > 0 ? (time - windUp) / warnFor : 1.0f;
      alpha = kWarnFrom + (kWarnTo - kWarnFrom) * f * f;
    } else if (time > lungeAt && time < lungeAt + kFadeSeconds) {
      alpha = kWarnTo * (1.0f - (time - lungeAt) / kFadeSeconds);
    }
    r->color.a = alpha;
  }
}

}  // namespace game
