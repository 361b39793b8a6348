/*
 * Holds the field's text as clean UTF-8 and edits it only at the end. setText and insert both go
 * through setTextWithoutNotify, which cleans the whole string, cuts it at the limit and calls sync
 * to update the label and the hint. Which field is being typed into is known to UiSystem rather
 * than to the field, so focus and blur change it there and focused asks for it.
 */
#include "engine/ui/input_field.h"

#include "engine/render/codepoints.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

namespace {
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Writes one code point in its shortest form: U+8F93 is below 0x10000, so it becomes the three
// bytes E8 BE 93.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
}  // namespace

std::size_t InputField::characterCount(std::string_view utf8) {
  std::size_t n = 0;
  CodePoints cps(utf8);
  for (char32_t c; cps.next(c);) ++n;
  return n;
}

std::string InputField::clean(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  CodePoints cps(utf8);
  // CodePoints stands U+FFFD in for malformed bytes, so dropping it drops them, along with a real
  // U+FFFD in the input.
  for (char32_t c; cps.next(c);)
    if (c != 0xFFFD && !isControl(c)) appendUtf8(out, c);
  return out;
}

void InputField::setText(std::string_view text) {
  std::string before = text_;
  setTextWithoutNotify(text);
  changed(text_ != before);
}

void InputField::setTextWithoutNotify(std::string_view text) {
  text_.clear();
  std::string clean = InputField::clean(text);
  // Cut at the limit by whole characters.
  std::size_t n = 0;
  CodePoints cps(clean);
  std::size_t end = 0;
  for (char32_t c; cps.next(c);) {
    // A limit of 0 or less never stops the loop, and end then reaches the end of the cleaned text.
    if (characterLimit > 0 && n == static_cast<std::size_t>(characterLimit)) break;
    ++n;
    end = cps.offset();
  }
  text_.assign(clean, 0, end);
  sync();
}

void InputField::insert(std::string_view typed) {
  if (!interactable) return;
  std::string before = text_;
  setTextWithoutNotify(text_ + std::string(typed));
  changed(text_ != before);
}

void InputField::backspace() {
  if (text_.empty() || !interactable) return;
  // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a three-byte character goes
  // as a whole.
  std::size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
  sync();
  changed(true);
}

bool InputField::handleKey(Key key) {
  switch (key) {
    case Key::Backspace: backspace(); return true;
    case Key::Enter: {
      // Copied before blur, because onEndEdit runs inside it and may change the text. Listeners
      // hear onEndEdit first, then onSubmit.
      std::string submitted = text_;
      blur();
      if (onSubmit) onSubmit(submitted);
      return true;
    }
    case Key::Escape: blur(); return true;
    default: return false;
  }
}

bool InputField::focused() const {
  World* w = worldPtr();
  auto* sys = w ? w->findService<UiSystem>() : nullptr;
  return sys && sys->focusedField() == this;
}

void InputField::focus() {
  if (!interactable || !isActiveAndEnabled()) return;
  ui(world()).setFocusedField(this);
}

void InputField::blur() {
  if (!focused()) return;
  // The focus is given up before the callback, so a blur called from onEndEdit returns at once.
  ui(world()).setFocusedField(nullptr);
  if (onEndEdit) onEndEdit(text_);
}

void InputField::onPointerDown(const PointerEvent& e) {
  Selectable::onPointerDown(e);
  focus();
}

void InputField::start() { sync(); }

void InputField::lateUpdate() {
  Selectable::lateUpdate();
  sync();
}

void InputField::onDisable() {
  Selectable::onDisable();
  blur();
}

void InputField::changed(bool notify) {
  if (notify && onValueChanged) onValueChanged(text_);
}

void InputField::sync() {
  if (Text* label = textComponent.get(); label && label->text != text_) label->text = text_;
  if (Entity* hint = placeholder.get(); hint && hint->activeSelf() != text_.empty()) hint->setActive(text_.empty());
}

}  // namespace eng::ui
