#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/ui/events.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

// A one-line text box (gift codes). A press focuses it; while focused, typed and pasted text is added at the
// end, Backspace removes the last character, Enter submits and Escape leaves it; a press elsewhere leaves it
// too. Control characters and broken UTF-8 are dropped; characterLimit counts characters, not bytes.
// The typed text is also written into textComponent's label, which is what the game reads.
class InputField final : public SelectableOf<InputField> {
 public:
  int characterLimit = 0;  // 0: no limit
  Ref<Text> textComponent;
  // Shown while the text is empty (a hint such as "输入兑换码").
  Ref<Entity> placeholder;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;  // focus left, by Enter, Escape or a press elsewhere
  std::function<void(const std::string&)> onSubmit;   // Enter

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit); listeners hear of a change.
  void setText(std::string_view text);
  void setTextWithoutNotify(std::string_view text);
  // Adds typed or pasted text at the end, as far as the limit allows.
  void insert(std::string_view typed);
  void backspace();
  // Enter, Escape, Backspace: true when the key was for the field.
  bool handleKey(Key key);

  bool focused() const;
  void focus();
  void blur();

  void onPointerDown(const PointerEvent& e) override;
  void start() override;
  void lateUpdate() override;
  void onDisable() override;

  // Visible characters: what the limit counts.
  static std::size_t characterCount(std::string_view utf8);
  // The text with control characters and malformed bytes removed.
  static std::string clean(std::string_view utf8);

 private:
  void changed(bool notify);
  void sync();
  std::string text_;
};

}  // namespace eng::ui
