// The input field for gift codes: focus, typing, pasting, deleting, limits, and the label the game reads.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "ui_fixture.h"

namespace {

using eng::Entity;
using eng::ui::InputField;
using eng::ui::Key;

// Builds an input field with a child label for the typed text and a hint shown while it is empty.
// Tests drive it with taps, typed text and keys, as a player would, and the callbacks collect what
// the game would hear.
class InputFieldTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    frames(1);
    Entity& e = box("field", {540, 1000}, {600, 100});
    Entity& label = world.create("text", &e);
    label.add<eng::ui::Element>().stretch(20, 0, 20, 0);
    text = &label.add<eng::ui::Text>();
    hint = &box("hint", {0, 0}, {500, 80}, &e);
    field = &e.add<InputField>();
    field->textComponent = text;
    field->placeholder = hint;
    field->onValueChanged = [this](const std::string& s) { changes.push_back(s); };
    field->onSubmit = [this](const std::string& s) { submitted.push_back(s); };
    // Lays the field out before a test taps it.
    frames(1);
  }
  // Must hit the place where SetUp puts the field.
  void focus() { tap({540, 1000}); }
  void type(const std::string& s) {
    ui().type(s);
    frames(1);
  }
  // Runs a frame after the key so that its effects are in place when the test looks; `type` does
  // the same.
  void key(Key k) {
    ui().pressKey(k);
    frames(1);
  }

  InputField* field = nullptr;
  eng::ui::Text* text = nullptr;
  Entity* hint = nullptr;
  std::vector<std::string> changes, submitted;
};

// Text typed without focus is dropped, not kept for later: "abc" never appears. Each change event
// carries the whole text so far, not just the added part.
TEST_F(InputFieldTest, TypingReachesOnlyAFocusedField) {
  type("abc");
  EXPECT_EQ(field->text(), "");
  focus();
  EXPECT_TRUE(field->focused());
  type("VIP");
  type("888");
  EXPECT_EQ(field->text(), "VIP888");
  // The label on the text entity holds what was typed: the gift screen reads it there.
  EXPECT_EQ(text->text, "VIP888");
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(changes, (std::vector<std::string>{"VIP", "VIP888"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
  focus();
  // In UTF-8 this is 1 + 3 + 3 bytes, so each of the first two Backspaces has to remove three
  // bytes at once.
  type("a礼包");
  key(Key::Backspace);
  EXPECT_EQ(field->text(), "a礼");
  key(Key::Backspace);
  key(Key::Backspace);
  key(Key::Backspace);  // nothing left: no change, no event
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->activeSelf());
  // One event for the typing and three for the deletions; the Backspace on the empty field adds
  // none.
  EXPECT_EQ(changes.size(), 4u);
}

struct LimitCase {
  const char* name;
  // Zero means no limit.
  int limit;
  // Each entry arrives in one call, so a longer one acts as a paste.
  std::vector<std::string> typed;
  std::string want;
};

TEST_F(InputFieldTest, TheLimitCountsCharactersAndCutsPastesToFit) {
  // A paste is cut, not refused: after "ab" a limit of 5 still takes "cde". In the last row 0xff
  // is never valid UTF-8 and 0xc3 lacks its continuation byte, so both go while the "y" after them
  // stays.
  const LimitCase cases[] = {
      {"no limit", 0, {"abcdefghij"}, "abcdefghij"},
      {"typed one by one", 3, {"a", "b", "c", "d"}, "abc"},
      {"a paste past the limit", 5, {"ab", "cdefgh"}, "abcde"},
      {"wide characters count once", 2, {"兑换码"}, "兑换"},
      {"line breaks and tabs from a paste", 0, {"AB\r\nCD\tE"}, "ABCDE"},
      {"broken bytes are dropped", 0, {std::string("x\xff\xc3y")}, "xy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    field->characterLimit = c.limit;
    // The cases share one field, so each starts by emptying it.
    field->setTextWithoutNotify("");
    focus();
    for (const auto& t : c.typed) type(t);
    EXPECT_EQ(field->text(), c.want);
  }
}

// While the field has focus it consumes Enter: it submits, gives up focus, and the screen's
// handler stays silent. Only the second Enter gets through, and later typing no longer changes the
// text.
TEST_F(InputFieldTest, EnterSubmitsAndLeavesWithoutReachingTheScreen) {
  auto& screen = canvasEntity->add<eng::ui::Screen>();
  int screenEnters = 0;
  screen.onEnter = [&screenEnters] { ++screenEnters; };
  frames(1);
  focus();
  type("CODE1");
  key(Key::Enter);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(submitted, std::vector<std::string>{"CODE1"});
  EXPECT_EQ(screenEnters, 0);
  key(Key::Enter);  // not typing any more: the screen has it
  EXPECT_EQ(screenEnters, 1);
  type("X");
  EXPECT_EQ(field->text(), "CODE1");
}

// Both ways out report the end of editing once, with the current text, even when nothing changed
// since the last focus. Escape keeps what was typed instead of undoing it.
TEST_F(InputFieldTest, EscapeOrAPressElsewhereLeavesTheField) {
  std::vector<std::string> ended;
  field->onEndEdit = [&ended](const std::string& s) { ended.push_back(s); };
  focus();
  type("A");
  key(Key::Escape);
  EXPECT_FALSE(field->focused());
  focus();
  tap({100, 100});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, (std::vector<std::string>{"A", "A"}));
  EXPECT_EQ(field->text(), "A");
}

// The hook hears changes of state only, so the second tap on the focused field adds no entry.
TEST_F(InputFieldTest, TextInputIsAskedForOnlyWhileFocused) {
  std::vector<bool> asked;
  ui().textInputHook = [&asked](bool on) { asked.push_back(on); };
  focus();
  focus();
  key(Key::Enter);
  EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

// An inactive field must not hold the focus, or typing would go on into something the player
// cannot see.
TEST_F(InputFieldTest, HidingTheFieldEndsTheTyping) {
  focus();
  field->entity().setActive(false);
  type("Z");
  EXPECT_EQ(ui().focusedField(), nullptr);
  EXPECT_EQ(field->text(), "");
}

}  // namespace
