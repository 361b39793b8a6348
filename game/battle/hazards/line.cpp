/*
 * Flips itself by the hero's side and pins the two ends of a line to two entities on each update.
 */
#include "game/battle/hazards/line.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void line::update() {
  eng::Vec3 own = transform().position();
  if (eng::Entity* hero = keptHero_.get(world(), names::kHero))
    transform().setLocalScale(own.x - hero->transform().position().x > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(-1, 1, 1));
  auto* r = entity().get<eng::LineRenderer>();
  if (!r) return;
  // Points are offsets from this entity: an end at x 5 seen from x 2 is stored as 3. A missing end
  // keeps its last point.
  if (a) r->setPosition(0, a->transform().position() - own);
  if (a1) r->setPosition(1, a1->transform().position() - own);
}

}  // namespace game
