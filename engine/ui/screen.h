#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace eng::ui {

// A screen of the game (a panel, a menu, the battle HUD) that hears Escape and Enter. Of the active screens,
// the one shown (enabled) or focused last has the keys; an input field being typed into takes Enter and
// Escape first.
class Screen final : public ComponentOf<Screen> {
 public:
  std::function<void()> onEscape;
  std::function<void()> onEnter;
  // Every key the screen hears, Escape and Enter too (after onEscape and onEnter).
  std::function<void(Key)> onKey;
  // While this screen has the keys, the arrow keys move the focus highlight between its buttons and Enter
  // presses the highlighted one (see UiSystem). Off for a screen that uses the arrows itself.
  bool buttonFocus = true;

  // Gives this screen the keys now.
  void focus();
  bool focused() const;
  std::uint64_t focusSerial() const { return focusSerial_; }

  void start() override;
  void onEnable() override;

 private:
  std::uint64_t focusSerial_ = 0;
};

}  // namespace eng::ui
