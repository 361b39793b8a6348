#include "game/battle/spawning/inst.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"

namespace game {

void inst::start() {
  const float t = times;
  times1 = t;
  times2 = 0.8f * t;
  times3 = 0.7f * t;
  times4 = 0.5f * t;
  times5 = 0.4f * t;
  times6 = 0.3f * t;
  times7 = 0.2f * t;
  times8 = 0.2f * t;
  times9 = 0.1f * t;
}

void inst::update() {
  int c = 0;
  if (ass)
    if (auto* clock = ass->get<Timee>()) c = clock->c;
  const float bands[] = {times1, times2, times3, times4, times5, times6, times7, times8, times9};
  if (c >= 10)
    times = times9;
  else if (c >= 2)
    times = bands[c - 2];

  time += world().time().deltaTime;
  eng::Entity* hero = keptHero_.get(world(), names::kHero);
  float heroX = hero ? hero->transform().position().x : 0.0f;

  // Drawn every frame, whether or not a monster comes.
  auto& rng = world().random();
  int side = rng.range(0, 4);
  int offset = rng.range(-8, 8);
  int height = rng.range(9, -10);  // reversed bounds: -9 to 9

  // The registry's list was taken before this frame's spawns; monsters that another spawner made earlier in
  // this frame are live already and count too, so the cap holds across every spawner.
  eng::Entity* registry = keptRegistry_.get(world(), names::kRegistry);
  auto* arr = registry ? registry->get<game::guai_arr>() : nullptr;
  guai_arr = 0;
  if (arr) {
    world().findWithTag(names::kMonsterTag, alive_);
    guai_arr = static_cast<std::int32_t>(std::max(arr->s.size(), alive_.size()));
  }
  if (guai_arr >= kCap || !(time > times)) return;

  float x = 0, y = 0;
  const float rowY = float(height) * (edgeY / kEdgeY);
  switch (side) {
    case 0: x = std::clamp(heroX + offset, -edgeX, edgeX); y = edgeY; break;
    case 1: x = std::clamp(heroX + offset, -edgeX, edgeX); y = -edgeY; break;
    case 2: x = std::min(heroX + 8, edgeX); y = rowY; break;
    default: x = std::max(heroX - 8, -edgeX); y = rowY; break;
  }
  // Too near the hero: the opposite row, or the opposite side, at the same place along it.
  eng::Vec3 at(x, y, 0);
  if (keepAway > 0 && hero && glm::length(at - hero->transform().position()) < keepAway) {
    if (side < 2) at.y = -at.y;
    else at.x = -at.x;
  }
  if (g) world().instantiate(g, at, eng::identityQuat());
  time = 0;
}

void inss::update() {
  time += world().time().deltaTime;
  if (times < time) {
    time = 0;
    if (g) world().instantiate(g, transform().position(), transform().rotation());
  }
}

void chusheng::update() {
  time += world().time().deltaTime;
  int k = world().random().range(-1, 1);  // -1 or 0
  if (time + k > 时间) {
    for (int i = 0; i <= 数量; ++i)
      if (tx) world().instantiate(tx, transform().position(), eng::identityQuat());
    time = 0;
  }
}

}  // namespace game
