/*
 * Steers a shot by blending two directions, outward from `tra` and toward the hero, weighted by
 * the curve over the shot's age. Each update refreshes the aim, moves, then tests the new position
 * for removal.
 */
#include "game/battle/boss/boss11_skill.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void boss11_skill::start() {
  play = world().find(names::kHero);
  // From the world's origin, not from the shot: the first blend aims along the hero's bearing from (0, 0).
  if (play) pos1 = eng::normalizedOrZero(play->transform().position());
}

void boss11_skill::update() {
  auto& w = world();
  float dt = w.time().deltaTime;
  time += dt;
  eng::Vec3 at = transform().position();
  // Also true with no hero, so the lookup is tried again.
  auto far = [&] { return !play || glm::distance(at, play->transform().position()) > kTurnRange; };
  if (far()) play = w.find(names::kHero);
  eng::Vec3 v = tra ? eng::normalizedOrZero(at - tra->transform().position()) : eng::Vec3(0.0f);
  if (play && far()) pos1 = eng::normalizedOrZero(play->transform().position() - at);
  float g = std::clamp(a.evaluate(std::clamp(time, 0.0f, 1.0f)), 0.0f, 1.0f);
  // With v (1, 0), pos1 (0, 1) and g 0.5 the direction is (0.5, 0.5), so the shot slows in
  // mid-turn.
  transform().setPosition(at + (v + (pos1 - v) * g) * (dt * speed));
  if (play && glm::distance(transform().position(), play->transform().position()) < kReach) w.destroy(entity());
}

}  // namespace game
