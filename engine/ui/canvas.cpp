#include "engine/ui/canvas.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

Canvas* Canvas::parentCanvasOf(const Entity& e) {
  for (Entity* p = e.parent(); p; p = p->parent())
    if (auto* c = p->get<Canvas>()) return c;
  return nullptr;
}

bool Canvas::isRoot() const { return overrideSorting || !parentCanvasOf(entity()); }

void Canvas::start() {
  UiSystem& sys = ui(world());
  sys.addCanvas(*this);
  // Elements that start after the canvas read placed positions in their own starts.
  sys.layout();
}

void Canvas::onDestroy() {
  if (World* w = worldPtr())
    if (auto* sys = w->findService<UiSystem>()) sys->removeCanvas(*this);
}

}  // namespace eng::ui
