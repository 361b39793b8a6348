#pragma once
// Buttons and toggles: elements that react to the pointer. Each goes on an element with a graphic (the
// graphic takes the pointer; the widget tints it while pressed or disabled).
#include <functional>

#include "engine/scene/ref.h"
#include "engine/ui/events.h"
#include "engine/ui/graphics.h"

namespace eng::ui {

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  // The graphic that shows the state; empty: the first graphic on the same entity.
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.75f, 0.75f, 0.75f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  bool pressed() const { return pressed_; }

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void lateUpdate() override;
  void onDisable() override;

 protected:
  Graphic* graphic() const;
  void applyTint();

 private:
  bool pressed_ = false;
};

template <class T>
struct SelectableOf : Selectable {
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  void resetFrom(const Component& s) override { detail::resetAs(static_cast<T&>(*this), s); }
  std::uint8_t declaredHooks() const override { return detail::hooksOf<T>(*this); }
};

// Calls onClick when clicked (pressed and released over it) while interactable.
class Button final : public SelectableOf<Button>, public PointerClickHandler {
 public:
  std::function<void()> onClick;

  void onPointerClick(const PointerEvent& e) override;
};

// An on/off switch. A click flips it; every change of state calls onValueChanged with the new state.
class Toggle final : public SelectableOf<Toggle>, public PointerClickHandler {
 public:
  bool isOn = false;  // the state; set it through setIsOn so that listeners hear of it
  // Shown while the toggle is on (a check mark), hidden while it is off.
  Ref<Entity> checkmark;
  std::function<void(bool)> onValueChanged;

  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void onPointerClick(const PointerEvent& e) override;
  void start() override;
  void lateUpdate() override;

 private:
  void showCheckmark();
};

}  // namespace eng::ui
