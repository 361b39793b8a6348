// The focus highlight: arrow keys move it between the buttons a tap could reach, Enter presses the lit one
// through the same handlers as a tap, and it keeps out of screens and moments that use the arrows.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/backend.h"
#include "engine/render/render_service.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets.h"
#include "ui_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::ui::Key;

class FocusTest : public uitest::UiTest {
 protected:
  // A grid of buttons:   a (200,1200)  b (540,1200)  c (880,1200)
  //                      d (200, 800)                 e (880, 800)
  void SetUp() override {
    for (auto& [name, at] : std::initializer_list<std::pair<const char*, Vec2>>{
             {"a", {200, 1200}}, {"b", {540, 1200}}, {"c", {880, 1200}}, {"d", {200, 800}}, {"e", {880, 800}}}) {
      Entity& e = box(name, at, {240, 140});
      auto& b = e.add<eng::ui::Button>();
      std::string n = name;
      b.onClick = [this, n] { pressed.push_back(n); };
      buttons[n] = &e;
    }
    frames(1);
  }
  void key(Key k) {
    ui().pressKey(k);
    frames(1);
  }
  std::string lit() {
    Entity* e = ui().focusedButton();
    return e ? e->name() : "";
  }
  std::map<std::string, Entity*> buttons;
  std::vector<std::string> pressed;
};

TEST_F(FocusTest, ArrowsMoveToTheNearestButtonThatWayAndEnterPressesIt) {
  EXPECT_EQ(lit(), "") << "nothing is lit before a key";
  key(Key::Enter);
  EXPECT_TRUE(pressed.empty()) << "with nothing lit, Enter presses nothing";
  key(Key::Up);
  EXPECT_EQ(lit(), "b") << "the first arrow lights the button nearest the centre";
  struct Step {
    Key k;
    const char* then;
  };
  const Step steps[] = {{Key::Right, "c"}, {Key::Right, "c"}, {Key::Down, "e"}, {Key::Left, "d"},
                        {Key::Up, "a"},    {Key::Right, "b"}, {Key::Down, "d"}, {Key::Down, "d"}};
  for (const auto& s : steps) {
    key(s.k);
    EXPECT_EQ(lit(), s.then);
  }
  key(Key::Enter);
  key(Key::Right);
  key(Key::Enter);
  EXPECT_EQ(pressed, (std::vector<std::string>{"d", "e"}));
}

TEST_F(FocusTest, EnterGoesThroughTheTapHandlersInATapsOrder) {
  record(*buttons["a"], "a");
  journal.clear();
  key(Key::Left);  // lights b, nearest the centre
  key(Key::Left);
  EXPECT_EQ(lit(), "a");
  key(Key::Enter);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
  EXPECT_EQ(pressed, std::vector<std::string>{"a"});
  EXPECT_FALSE(buttons["a"]->get<eng::ui::Button>()->pressed()) << "released again";
}

TEST_F(FocusTest, OnlyButtonsATapCouldReachAreLit) {
  buttons["c"]->get<eng::ui::Button>()->interactable = false;
  buttons["e"]->setActive(false);
  // A popup over a and d, with its own button: only that one is reachable under it.
  Entity& popup = box("popup", {250, 1050}, {400, 700});
  Entity& ok = box("ok", {0, 0}, {200, 100}, &popup);
  ok.add<eng::ui::Button>().onClick = [this] { pressed.push_back("ok"); };
  frames(1);
  std::vector<std::string> names;
  for (Entity* e : ui().focusableButtons()) names.push_back(e->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "ok"}));
  key(Key::Left);
  key(Key::Left);
  EXPECT_EQ(lit(), "ok");
  key(Key::Enter);
  EXPECT_EQ(pressed, std::vector<std::string>{"ok"});
  // The lit button goes away: the next arrow starts from where it was.
  popup.setActive(false);
  frames(1);
  key(Key::Right);
  EXPECT_EQ(lit(), "a") << "nearest to where the highlight was";
}

TEST_F(FocusTest, APointerPressPutsTheHighlightOut) {
  key(Key::Up);
  ASSERT_EQ(lit(), "b");
  tap({540, 200});
  EXPECT_EQ(lit(), "");
  key(Key::Enter);
  EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusTest, ScreensThatUseTheArrowsAndSteeringKeepTheKeys) {
  auto& screen = canvasEntity->add<eng::ui::Screen>();
  std::vector<Key> heard;
  screen.onKey = [&heard](Key k) { heard.push_back(k); };
  screen.buttonFocus = false;
  frames(1);
  key(Key::Right);
  key(Key::Enter);
  EXPECT_EQ(lit(), "");
  EXPECT_TRUE(pressed.empty());
  EXPECT_EQ(heard, (std::vector<Key>{Key::Right, Key::Enter}));

  screen.buttonFocus = true;
  bool steering = true;
  ui().arrowsSteer = [&steering] { return steering; };
  heard.clear();
  key(Key::Down);
  EXPECT_EQ(lit(), "") << "the arrows steer the hero";
  EXPECT_EQ(heard, std::vector<Key>{Key::Down});
  steering = false;
  key(Key::Down);
  EXPECT_NE(lit(), "");
}

TEST_F(FocusTest, TheLitButtonIsDrawnWithARim) {
  eng::NullBackend backend;
  world.service<eng::RenderService>().setBackend(&backend);
  world.setRenderEnabled(true);
  key(Key::Up);
  frames(1);
  const auto& calls = backend.screenCalls().calls();
  ASSERT_GE(calls.size(), 5u);
  // Drawn over everything: a wash over the button grown by 10 on each side, then the rim's four sides.
  const auto& wash = calls[calls.size() - 5];
  EXPECT_EQ(wash.kind, eng::NullScreenDraw::Call::Image);
  EXPECT_EQ(wash.rect, (eng::ScreenRect{540 - 130, 1200 - 80, 260, 160}));
  for (std::size_t i = calls.size() - 4; i < calls.size(); ++i) EXPECT_EQ(calls[i].kind, eng::NullScreenDraw::Call::Line);
  key(Key::Right);
  frames(1);
  EXPECT_EQ(backend.screenCalls().calls()[backend.screenCalls().calls().size() - 5].rect,
            (eng::ScreenRect{880 - 130, 1200 - 80, 260, 160}))
      << "the rim follows the highlight";
  world.service<eng::RenderService>().setBackend(nullptr);
}

}  // namespace
