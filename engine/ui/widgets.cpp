/*
 * Pointer events set the pressed state or run callbacks, while tint and check mark are worked out
 * again from the current fields in lateUpdate. Code may therefore write interactable or isOn
 * directly and the look catches up. A click reports to the UI service before the widget's own
 * callback runs.
 */
#include "engine/ui/widgets.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

// ---------------------------------------------------------------- selectable

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return entity().get<Graphic>();
}

void Selectable::applyTint() {
  Graphic* g = graphic();
  if (!g) return;
  // Disabled wins over pressed, so a widget disabled in mid-press shows disabledColor.
  g->tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::onPointerDown(const PointerEvent&) {
  pressed_ = interactable;
  applyTint();
}

void Selectable::onPointerUp(const PointerEvent&) {
  pressed_ = false;
  applyTint();
}

void Selectable::lateUpdate() { applyTint(); }

void Selectable::onDisable() {
  pressed_ = false;
  applyTint();
}

// ---------------------------------------------------------------- button

void Button::onPointerClick(const PointerEvent&) {
  if (!interactable) return;
  ui(world()).clicked(entity());
  if (onClick) onClick();
}

// ---------------------------------------------------------------- toggle

void Toggle::setIsOn(bool on) {
  // Stops a listener that sets the same state again from recursing; isOn already holds the new
  // value when listeners run.
  if (on == isOn) return;
  setIsOnWithoutNotify(on);
  if (onValueChanged) onValueChanged(isOn);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn = on;
  showCheckmark();
}

void Toggle::showCheckmark() {
  if (Entity* mark = checkmark.get(); mark && mark->activeSelf() != isOn) mark->setActive(isOn);
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (!interactable) return;
  ui(world()).clicked(entity());
  setIsOn(!isOn);
}

void Toggle::start() { showCheckmark(); }

void Toggle::lateUpdate() {
  Selectable::lateUpdate();
  showCheckmark();
}

}  // namespace eng::ui
