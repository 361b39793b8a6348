#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

// A choice among options. A click opens a list of the options under the dropdown (above it when there is no
// room below), drawn over everything else; clicking an option selects it and closes the list, clicking
// anywhere else just closes it. Every change of the selected index calls onValueChanged with it.
class Dropdown final : public SelectableOf<Dropdown>, public PointerClickHandler {
 public:
  std::vector<std::string> options;
  // Shows the selected option's text.
  Ref<Text> captionText;
  std::function<void(int)> onValueChanged;

  // The list's look.
  float itemHeight = 96.0f;
  int maxVisibleItems = 7;  // more scroll
  float fontSize = 40.0f;
  Color listColor = Color::hex(0x1E2335, 0.98f);
  Color itemColor = Color::hex(0x2C3350);
  Color selectedColor = Color::hex(0x3D5AA8);
  Color textColor = Color::hex(0xFFFFFF);

  // The selected index: 0 to options.size() - 1 (0 with no options).
  int value() const { return value_; }
  void setValue(int index);
  void setValueWithoutNotify(int index);

  bool expanded() const { return static_cast<bool>(list_); }
  void show();
  void hide();

  void onPointerClick(const PointerEvent& e) override;
  void start() override;
  void lateUpdate() override;
  void onDisable() override;
  void onDestroy() override;

  // The entity of option i's item while the list is open (tests and the bot press it), or null.
  Entity* item(int i) const;

 private:
  int clampIndex(int i) const;
  void refreshCaption();
  int value_ = 0;
  Ref<Entity> list_;
  Ref<Entity> blocker_;
  std::vector<Ref<Entity>> items_;
};

}  // namespace eng::ui
