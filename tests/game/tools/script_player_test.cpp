// The script player: its commands parsed with their line numbers, and played through the UI's own
// pointer and key events on a small screen of buttons.
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/tools/script_player.h"
#include "support/fixture.h"

namespace {

using game::ScriptPlayer;

TEST(ScriptParseTest, BadLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;  // empty: parses
  };
  const Case cases[] = {
      {"# only a comment\n\nwait 3\n", ""},
      {"wait scene star\nwait text 返回\ntap 开始\ntap 540 1600\ndrag 1 2 3 4 5\nkey Escape\ntype 礼包码123\n", ""},
      {"wait 3\nwalk 4\n", "script line 2: unknown command \"walk\""},
      {"\n\nwait -1\n", "script line 3: \"wait\" wants"},
      {"wait scene\n", "script line 1: \"wait scene\" needs"},
      {"tap\n", "script line 1: \"tap\" needs"},
      {"drag 1 2 3 4\n", "script line 1: \"drag\" wants"},
      {"drag 1 2 3 4 0\n", "script line 1: \"drag\" wants"},
      {"key Banana\n", "script line 1: \"key\" does not know"},
      {"type\n", "script line 1: \"type\" needs"},
      {"  # indented comment\nwait 1 # not a comment\n", "script line 2: \"wait\" wants"},
  };
  eng::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptPlayer p(world);
    bool ok = p.load(c.text);
    EXPECT_EQ(ok, std::string(c.error).empty());
    // Checks that the message starts with the expected text. For the cases that should parse, the
    // expected text is empty and this holds for any message, so the line above does the work
    // there.
    EXPECT_EQ(p.error().rfind(c.error, 0), 0u) << p.error();
  }
  ScriptPlayer p(world);
  ASSERT_TRUE(p.load("tap 540 1600\ntap 开 始\n"));
  // Scripts count y from the top, the UI from the bottom. On a screen 1920 high, 1600 from the top
  // is 1920 - 1600 = 320.
  EXPECT_EQ(p.commands()[0].from, eng::Vec2(540, 320)) << "counted from the top";
  EXPECT_EQ(p.commands()[1].text, "开 始") << "a name may hold spaces";
  EXPECT_EQ(p.commands()[1].line, 2);
}

// Plays scripts on a screen with one button that can be pressed, one that is covered and one that
// is inactive. Clicks are recorded by entity name and Escape presses are counted, so a test can
// tell exactly what a script reached.
class ScriptPlayTest : public test::WorldTest {
 protected:
  void SetUp() override {
    eng::ui::ui(world);
    scene("buttons", [this](eng::World& w) {
      auto& canvas = w.create("Canvas");
      canvas.add<eng::ui::Canvas>();
      addButton(canvas, "go", "开始", eng::Vec2(540, 1400));
      addButton(canvas, "other", "其他", eng::Vec2(540, 600));
      auto& hidden = addButton(canvas, "hidden", "隐藏", eng::Vec2(200, 200));
      hidden.setActive(false);
      // Placed at the same point as "other" and larger, 500 by 300 over 400 by 160, so no edge of
      // the button is left free. It must be added after the button to lie on top.
      auto& cover = canvas.addChild("cover");  // over "other": takes its presses
      cover.add<eng::ui::Element>().anchor(eng::Vec2(0.0f), eng::Vec2(540, 600), eng::Vec2(500, 300));
      cover.add<eng::ui::Image>();
      auto& keys = w.create("keys").add<eng::ui::Screen>();
      keys.onEscape = [this] { ++escapes; };
    });
  }
  // Makes a button whose caption is a child element, so a tap by text has to get from the label to
  // the button around it. The handler stores the name pointer and not a copy, so pass a string
  // literal.
  eng::Entity& addButton(eng::Entity& canvas, const char* name, const char* text, eng::Vec2 at) {
    auto& b = canvas.addChild(name);
    b.add<eng::ui::Element>().anchor(eng::Vec2(0.0f), at, eng::Vec2(400, 160));
    b.add<eng::ui::Image>();
    b.add<eng::ui::Button>().onClick = [this, name] { clicks.push_back(name); };
    auto& label = b.addChild("label");
    label.add<eng::ui::Element>().stretch();
    label.add<eng::ui::Text>().text = text;
    return b;
  }
  ScriptPlayer& play(const char* text) {
    // The player is a service of the world, so each call loads into the same one. References from
    // earlier calls in a test refer to that same player and show the newest script's state.
    auto& p = world.service<ScriptPlayer>();
    EXPECT_TRUE(p.load(text)) << p.error();
    return p;
  }
  void runUntilDone(ScriptPlayer& p, int limit = 600) {
    // The limit keeps a script that never ends from hanging the test. The loop does not say why it
    // stopped, so callers check done or failed afterwards.
    for (int i = 0; i < limit && p.running(); ++i) frames(1);
  }
  std::vector<std::string> clicks;
  int escapes = 0;
};

TEST_F(ScriptPlayTest, TapsByTextByNameAndByPlace) {
  // Three ways to reach the same button. The last uses its place: 520 from the top is 1920 - 520 =
  // 1400 from the bottom, where "go" stands. Hence three equal entries in the click list.
  auto& p = play("tap 开始\nwait 2\ntap go\ntap 540 520\nkey Escape\n");
  runUntilDone(p);
  frames(2);
  EXPECT_TRUE(p.done()) << p.error();
  EXPECT_EQ(clicks, (std::vector<std::string>{"go", "go", "go"}));
  EXPECT_EQ(escapes, 1);
}

// A caption that reads like a button (a panel's title over its button) does not take the tap, whichever
// of the two the screen made first; a lone caption is still tapped.
TEST_F(ScriptPlayTest, AButtonWinsOverACaptionOfTheSameText) {
  // Both orders of creation are tried, because a search that simply took the first match would
  // pass in one of them by luck.
  for (bool captionFirst : {true, false}) {
    SCOPED_TRACE(captionFirst ? "caption first" : "button first");
    clicks.clear();
    scene(captionFirst ? "caption_first" : "button_first", [this, captionFirst](eng::World& w) {
      auto& canvas = w.create("Canvas");
      canvas.add<eng::ui::Canvas>();
      // A plate with an image but no button, and the same words as the button in its title. A tap
      // that chose the title would land on the plate and record no click.
      auto caption = [&] {
        auto& panel = canvas.addChild("panel");  // the plate under the title takes the press
        panel.add<eng::ui::Element>().anchor(eng::Vec2(0.0f), eng::Vec2(540, 1600), eng::Vec2(600, 300));
        panel.add<eng::ui::Image>();
        auto& title = panel.addChild("title");
        title.add<eng::ui::Element>().stretch();
        title.add<eng::ui::Text>().text = "扫荡";
      };
      if (captionFirst) caption();
      addButton(canvas, "sweep", "扫荡", eng::Vec2(540, 1000));
      if (!captionFirst) caption();
    });
    auto& p = play("tap 扫荡\nwait 2\n");
    runUntilDone(p);
    EXPECT_TRUE(p.done()) << p.error();
    EXPECT_EQ(clicks, (std::vector<std::string>{"sweep"}));
  }
}

TEST_F(ScriptPlayTest, AnElementThatCannotBeTappedStopsTheScript) {
  for (const char* line : {"tap 隐藏", "tap 其他", "tap 没有"}) {
    SCOPED_TRACE(line);
    auto& p = play((std::string("wait 1\n") + line + "\n").c_str());
    runUntilDone(p);
    EXPECT_TRUE(p.failed());
    EXPECT_EQ(p.error().rfind("script line 2: no active element", 0), 0u) << p.error();
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScriptPlayTest, WaitsEndOrGiveUp) {
  auto& p = play("wait text 开始\nwait scene buttons\nwait 10\n");
  // The text and the scene are already there, so those waits pass quickly; the 14 frames cover the
  // 10 of the last wait with a few to spare.
  frames(14);
  EXPECT_TRUE(p.done());
  auto& q = play("wait text 不在\n");
  q.waitLimit = 1.0;  // a second instead of an hour, for the test
  runUntilDone(q, 120);
  EXPECT_TRUE(q.failed());
  EXPECT_EQ(q.error(), "script line 1: gave up waiting for the text \"不在\" after an hour of game time");
}

TEST_F(ScriptPlayTest, ADragPressesMovesAndReleases) {
  // From the bottom this runs from 1920 - 400 = 1520 down to 1920 - 1000 = 920, passing the "go"
  // button at 1400 on the way. That makes the empty click list at the end meaningful.
  auto& p = play("drag 540 400 540 1000 10\n");
  bool heldMidway = false;
  for (int i = 0; i < 30 && p.running(); ++i) {
    frames(1);
    // Remembers whether the pointer was down in any frame, since by the time the script ends it
    // has been released.
    heldMidway = heldMidway || eng::ui::ui(world).pointerHeld();
  }
  frames(2);
  EXPECT_TRUE(p.done());
  EXPECT_TRUE(heldMidway);
  EXPECT_FALSE(eng::ui::ui(world).pointerHeld());
  EXPECT_EQ(eng::ui::ui(world).pointerPosition(), eng::Vec2(540, 920));
  EXPECT_TRUE(clicks.empty()) << "a drag is no click";
}

}  // namespace
