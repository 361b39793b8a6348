/*
 * Keeps point 1 of its line on a named entity, looked up afresh on each update, and destroys
 * itself once its anchor is gone.
 */
#include "game/battle/hazards/line1.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace game {

void line1::update() {
  auto& w = world();
  auto* r = entity().get<eng::LineRenderer>();
  if (eng::Entity* end = w.find(kTiedTo); end && r) r->setPosition(1, end->transform().position() - transform().position());
  if (!a) w.destroy(entity());
}

}  // namespace game
