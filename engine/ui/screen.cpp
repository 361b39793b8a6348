/*
 * Takes a new focus serial from UiSystem on start, on enable and on request; the active screen
 * with the highest serial has the keys.
 */
#include "engine/ui/screen.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

void Screen::focus() { focusSerial_ = ui(world()).nextFocusSerial(); }

bool Screen::focused() const {
  World* w = worldPtr();
  auto* sys = w ? w->findService<UiSystem>() : nullptr;
  return sys && sys->focusedScreen() == this;
}

void Screen::start() {
  ui(world()).addScreen(*this);
  focus();
}

void Screen::onEnable() { focus(); }

}  // namespace eng::ui
