/*
 * Pushes one stored order to the entity's canvas and to the particle renderers below it; effects
 * added later keep their own order until Refresh runs again.
 */
#include "game/presentation/UIOrder.h"

#include <vector>

#include "engine/particles/particle_renderer.h"
#include "engine/scene/world.h"

namespace game {

void UIOrder::sortingOrder(int value) {
  // Setting the default 0 on a fresh component therefore adds no canvas and overrides nothing.
  if (value == _sortingOrder) return;
  _sortingOrder = value;
  Refresh();
}

eng::ui::Canvas& UIOrder::canvas() {
  if (eng::ui::Canvas* cached = _canvas.get()) return *cached;
  eng::ui::Canvas* c = entity().get<eng::ui::Canvas>();
  if (!c) c = &entity().add<eng::ui::Canvas>();
  _canvas = eng::Ref<eng::ui::Canvas>(c);
  c->hideFlags = eng::ui::Canvas::kNotEditable;
  return *c;
}

void UIOrder::Refresh() {
  eng::ui::Canvas& c = canvas();
  c.overrideSorting = true;
  c.sortingOrder = _sortingOrder;
  for (eng::ParticleRenderer* r : entity().getAllInChildren<eng::ParticleRenderer>(true)) {
    world().log().info(r->entity().name());
    r->sortingOrder = _sortingOrder;
  }
}

}  // namespace game
