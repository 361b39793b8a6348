// Buttons, toggles, dropdowns and screens driven through pointer and key events.
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets.h"
#include "ui_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::ui::Dropdown;
using eng::ui::Key;
using eng::ui::Toggle;

// Operates buttons, toggles, dropdowns and screens the way a user would, through taps and keys,
// and checks their state, their looks and the callbacks they make. Input and some visible changes
// take effect during a frame, so tests run one between acting and reading the result. Setters
// called from code change the value at once and notify only on a real change. The dropdown tests
// share a fixture that records reported values in order.
class WidgetTest : public uitest::UiTest {
 protected:
  void SetUp() override { frames(1); }
};

TEST_F(WidgetTest, ButtonCallsItsFunctionOnlyWhileInteractable) {
  Entity& e = box("button", {500, 500}, {300, 120});
  auto& b = e.add<eng::ui::Button>();
  int clicks = 0;
  std::vector<Entity*> heard;
  b.onClick = [&clicks] { ++clicks; };
  ui().onAnyClick = [&heard](Entity& who) { heard.push_back(&who); };
  frames(1);
  tap({500, 500});
  EXPECT_EQ(clicks, 1);
  b.interactable = false;
  tap({500, 500});
  EXPECT_EQ(clicks, 1);
  // The list holds one entry after two taps, so the UI-wide callback also stays silent for a
  // button that is not interactable.
  EXPECT_EQ(heard, std::vector<Entity*>{&e});
  // A disabled button still covers what lies under it and shows it is disabled.
  frames(1);
  // State colours go to the image's tint, a field separate from its own color.
  EXPECT_EQ(e.get<eng::ui::Image>()->tint, b.disabledColor);
}

TEST_F(WidgetTest, ButtonLooksPressedWhileHeld) {
  Entity& e = box("button", {500, 500}, {300, 120});
  auto& b = e.add<eng::ui::Button>();
  frames(1);
  ui().pointerDown({500, 500});
  frames(1);
  EXPECT_EQ(e.get<eng::ui::Image>()->tint, b.pressedColor);
  ui().pointerUp({500, 500});
  frames(1);
  EXPECT_EQ(e.get<eng::ui::Image>()->tint, b.normalColor);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndReportsEachChangeOnce) {
  Entity& e = box("toggle", {500, 500}, {120, 120});
  Entity& mark = box("mark", {0, 0}, {80, 80}, &e);
  auto& t = e.add<Toggle>();
  // The mark is created active; the first frame brings it in line with isOn, which is false, and
  // hides it.
  t.checkmark = &mark;
  std::vector<bool> heard;
  t.onValueChanged = [&heard](bool on) { heard.push_back(on); };
  frames(1);
  EXPECT_FALSE(mark.activeSelf());  // the initial state comes from the scene: off
  tap({500, 500});
  EXPECT_TRUE(t.isOn);
  EXPECT_TRUE(mark.activeSelf());
  // The mark is now visible and lies under this tap, but it has no handler, so the click climbs to
  // the toggle.
  tap({500, 500});
  t.setIsOn(false);  // already off: no event
  t.setIsOnWithoutNotify(true);
  t.setIsOn(true);
  // The two taps report true and false. The next setIsOn matches the current value, the silent
  // setter flips it unheard, and the last setIsOn again finds nothing to change.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  t.interactable = false;
  tap({500, 500});
  EXPECT_TRUE(t.isOn);
}

// Adds a dropdown with four options, spanning y = 1350 to 1450, and keeps pointers to parts that
// live in the world. Setup ends with a frame, so the caption already shows the first option when a
// test starts.
class DropdownTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Entity& e = box("dropdown", {540, 1400}, {400, 100});
    Entity& caption = world.create("caption", &e);
    caption.add<eng::ui::Element>().stretch();
    auto& text = caption.add<eng::ui::Text>();
    dd = &e.add<Dropdown>();
    dd->options = {"0级", "1级", "2级", "3级"};
    dd->captionText = &text;
    dd->onValueChanged = [this](int v) { heard.push_back(v); };
    captionText = &text;
    frames(1);
  }
  // Call it while the list is open and with a valid index, since the item is used without a null
  // check.
  Vec2 itemCenter(int i) { return dd->item(i)->get<eng::ui::Element>()->screenRect().center(); }

  Dropdown* dd = nullptr;
  eng::ui::Text* captionText = nullptr;
  std::vector<int> heard;
};

TEST_F(DropdownTest, ChoosingAnOptionSelectsItAndClosesTheList) {
  EXPECT_EQ(captionText->text, "0级");
  tap({540, 1400});
  ASSERT_TRUE(dd->expanded());
  ASSERT_NE(dd->item(2), nullptr);
  tap(itemCenter(2));
  EXPECT_FALSE(dd->expanded());
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(heard, std::vector<int>{2});
  // The value changes with the tap, but the caption is read after one more frame so that it has
  // time to follow.
  frames(1);
  EXPECT_EQ(captionText->text, "2级");
}

TEST_F(DropdownTest, TheListOpensBelowAndCoversWhatIsThere) {
  Entity& under = box("under", {540, 1250}, {400, 100});  // lies where the list opens
  auto& clicks = under.add<uitest::ClickCounter>();
  frames(1);
  tap({540, 1400});
  ASSERT_TRUE(dd->expanded());
  // 1350 is the dropdown's bottom edge, so the second option lies wholly or partly below it.
  EXPECT_LT(itemCenter(1).y, 1350.0f);
  // The covered box spans y = 1200 to 1300 and would count this tap if the open list let it
  // through.
  tap({540, 1250});
  EXPECT_EQ(clicks.clicks, 0);
  EXPECT_FALSE(dd->expanded());
}

TEST_F(DropdownTest, ClickingOutsideOrTheSameOptionChangesNothing) {
  tap({540, 1400});
  tap({100, 100});  // outside: the list closes, nothing else happens
  EXPECT_FALSE(dd->expanded());
  tap({540, 1400});
  tap(itemCenter(0));  // the option already chosen
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(dd->value(), 0);
}

TEST_F(DropdownTest, SetValueStaysWithinTheOptions) {
  const std::pair<int, int> cases[] = {{3, 3}, {9, 3}, {-2, 0}, {1, 1}};
  for (auto [in, want] : cases) {
    dd->setValue(in);
    EXPECT_EQ(dd->value(), want) << in;
  }
  // 3 is reported; 9 is clamped to 3, which is no change and stays silent; -2 becomes 0 and is
  // reported, and so is 1.
  EXPECT_EQ(heard, (std::vector<int>{3, 0, 1}));
  dd->options.clear();
  dd->setValueWithoutNotify(5);
  // With no options there is no last index to clamp to, and the value falls back to 0 rather than
  // going negative.
  EXPECT_EQ(dd->value(), 0);
}

TEST_F(DropdownTest, HidingTheDropdownClosesItsList) {
  tap({540, 1400});
  ASSERT_TRUE(dd->expanded());
  dd->entity().setActive(false);
  frames(1);
  EXPECT_FALSE(dd->expanded());
  // Closing must also remove this helper entity from the world, not just clear the expanded flag.
  EXPECT_EQ(world.find("Blocker"), nullptr);
}

TEST_F(WidgetTest, EscapeAndEnterReachTheScreenShownLast) {
  std::vector<std::string> heard;
  // Screens are stacked at the same place, and each writes its name and key to one list, which
  // shows who got a key and in what order.
  auto makeScreen = [&](const char* name) -> Entity& {
    Entity& e = box(name, {540, 960}, {800, 800});
    auto& s = e.add<eng::ui::Screen>();
    s.onEscape = [&heard, name] { heard.push_back(std::string(name) + ".escape"); };
    s.onEnter = [&heard, name] { heard.push_back(std::string(name) + ".enter"); };
    return e;
  };
  Entity& menu = makeScreen("menu");
  frames(1);
  Entity& popup = makeScreen("popup");
  frames(1);
  ui().pressKey(Key::Escape);
  frames(1);
  // Hiding the popup before the frame that delivers Enter passes the keys back to the menu, which
  // is still shown.
  popup.setActive(false);
  ui().pressKey(Key::Enter);
  frames(1);
  popup.setActive(true);  // shown again: it has the keys again
  ui().pressKey(Key::Escape);
  frames(1);
  // focus() gives the menu the keys although the popup is still active and was shown later.
  menu.get<eng::ui::Screen>()->focus();
  ui().pressKey(Key::Escape);
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"popup.escape", "menu.enter", "popup.escape", "menu.escape"}));
}

}  // namespace
