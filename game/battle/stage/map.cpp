/*
 * Moves a colliding entity one unit along the line to the origin, so (0, 10) becomes (0, 9).
 */
#include "game/battle/stage/map.h"

#include "engine/scene/entity.h"

namespace game {

void map::onCollisionEnter2D(eng::Entity& other) {
  auto& t = other.transform();
  eng::Vec3 p = t.position();
  float len = glm::length(p);
  if (len <= 0.00001f) return;
  t.setPosition(p - p / len);
}

}  // namespace game
