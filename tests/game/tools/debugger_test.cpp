// The debug console through the null GUI: the log's kinds and counters, the frame-rate colour, the filters,
// the selection, the frame rate on real time, the window's two sizes, the pages and their real values.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/platform/quality.h"
#include "engine/render/backend.h"
#include "engine/render/render_service.h"
#include "game/tools/Debugger.h"
#include "game/tools/debug_console.h"
#include "support/fixture.h"

namespace {

using eng::gui::NullGui;
using game::Debugger;
using game::DebugType;

// Yellow is not pure (1, 1, 0): its green is 235/255, about 0.922, and its blue 4/255, about
// 0.016. A test against plain yellow would fail.
const eng::Color kWhite{1, 1, 1, 1}, kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, kRed{1, 0, 0, 1};

// Compares channel by channel within 1e-6, so rounding in a colour such as 235/255 does not matter
// while a real change of colour does.
bool same(eng::Color a, eng::Color b) {
  return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
         std::abs(a.a - b.a) < 1e-6f;
}

// Runs one console against a null renderer and a null GUI. Tests press controls by caption on the
// GUI, step frames, and then read either the console's fields or the items drawn in the last pass.
class DebuggerTest : public test::WorldTest {
 protected:
  DebuggerTest() {
    world.service<eng::RenderService>().setBackend(&render);
    world.setRenderEnabled(true);
    auto g = std::make_unique<NullGui>();
    // The raw pointer is taken before ownership moves to the GUI service. It stays usable for as
    // long as the service keeps this backend.
    gui = g.get();
    eng::gui::use(world).setBackend(std::move(g));
    world.log().setEcho(false);
    dbg = &world.create("Debugger").add<Debugger>();
    frames(1);
  }
  // The backend is a member of this class and is destroyed before the base class and its world, so
  // the render service must let go of it here.
  ~DebuggerTest() override { world.service<eng::RenderService>().setBackend(nullptr); }

  // Expanded on a page, then one more pass so the page is what was drawn.
  void open(DebugType page) {
    dbg->_expansion = true;
    dbg->_debugType = page;
    frames(1);
  }
  // The text and colour of the first item with that text in the last pass.
  const NullGui::Item* item(const std::string& text) const {
    // The result points into the GUI's own list of the last pass, so use it before stepping
    // another frame. It is null when nothing has that text.
    for (auto& i : gui->items())
      if (i.text == text) return &i;
    return nullptr;
  }
  // Collects the message rows from the flat item list. Labels that start with "[" are left out, so
  // a test message must not start with one or it would go missing here.
  std::vector<std::string> listedMessages() const {
    std::vector<std::string> out;
    bool inList = false;
    int scrolls = 0;
    for (auto& i : gui->items()) {
      // True only for the first scroll area of the pass, which is the log list. When a second one
      // begins, the counter reaches 2 and the flag goes false, so the detail text is not taken for
      // a row.
      if (i.kind == NullGui::Item::BeginScroll) inList = ++scrolls == 1;
      if (i.kind == NullGui::Item::EndScroll) inList = false;
      if (inList && i.kind == NullGui::Item::Label && i.text.rfind("[", 0) != 0) out.push_back(i.text);
    }
    return out;
  }
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  bool anyLabelStartsWith(const std::string& prefix) const {
    auto labels = gui->labels();
    return std::any_of(labels.begin(), labels.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }

  eng::NullBackend render;
  NullGui* gui = nullptr;
  Debugger* dbg = nullptr;
};

TEST_F(DebuggerTest, KindsCountersAndTheFrameRateColour) {
  struct Step {
    const char* what;
    eng::LogKind kind;
    const char* type;  // nullptr: Clear is pressed instead
    eng::Color after;
  };
  // The steps build on each other, so their order matters. The colour follows the worst kind since
  // the last Clear: a warning turns white to yellow, an error turns it red, and a later warning
  // cannot bring it back to yellow. A fatal entry by itself leaves it alone.
  const Step steps[] = {
      {"info", eng::LogKind::Info, "Info", kWhite},
      {"fatal alone keeps the colour", eng::LogKind::Assert, "Fatal", kWhite},
      {"first warning", eng::LogKind::Warning, "Warning", kYellow},
      {"then an error", eng::LogKind::Error, "Error", kRed},
      {"a warning after the error", eng::LogKind::Warning, "Warning", kRed},
      {"clear", eng::LogKind::Info, nullptr, kWhite},
      {"warning after clear", eng::LogKind::Warning, "Warning", kYellow},
      {"exception", eng::LogKind::Exception, "Error", kRed},
  };
  open(DebugType::Console);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (!s.type) {
      // A press is only noted here; the console acts on it in the next frame. A log write needs no
      // frame, which is why the other branch checks its result at once.
      gui->press("Clear");
      frames(1);
      EXPECT_TRUE(dbg->_logInformations.empty());
      EXPECT_EQ(dbg->_infoLogCount + dbg->_warningLogCount + dbg->_errorLogCount + dbg->_fatalLogCount, 0);
    } else {
      world.log().write(s.kind, s.what);
      ASSERT_FALSE(dbg->_logInformations.empty());
      EXPECT_EQ(dbg->_logInformations.back().type, s.type);
      EXPECT_EQ(dbg->_logInformations.back().message, s.what);
    }
    EXPECT_TRUE(same(dbg->_fpsColor, s.after));
  }
  // These count from the Clear onwards: one warning, and one exception that is filed under
  // "Error". The earlier warnings and error are gone from the totals.
  EXPECT_EQ(dbg->_warningLogCount, 1);
  EXPECT_EQ(dbg->_errorLogCount, 1);
  frames(1);
  EXPECT_TRUE(item("Warning [1]") && item("Error [1]") && item("Info [0]") && item("Fatal [0]"));
}

TEST_F(DebuggerTest, CaptureTimeIsTheLocalClock) {
  world.setClock(std::make_unique<eng::FixedClock>(eng::LocalDateTime{2026, 12, 23, 7, 5, 9}));
  world.log().info("x");
  // Each part is padded to two digits: 7, 5 and 9 become 07:05:09.
  EXPECT_EQ(dbg->_logInformations.back().time, "07:05:09");
}

TEST_F(DebuggerTest, FiltersHideRowsButKeepThemCountedAndInOrder) {
  open(DebugType::Console);
  world.log().info("a");
  world.log().warning("b");
  world.log().info("c");
  frames(1);
  EXPECT_EQ(listedMessages(), (std::vector<std::string>{"a", "b", "c"}));
  // The filter is pressed by its full caption, count included, so the text has to match the two
  // info entries written above. Two frames follow: one to take the press, one to draw the list
  // with the new filter.
  gui->press("Info [2]");
  frames(2);
  EXPECT_FALSE(dbg->_showInfoLog);
  EXPECT_EQ(listedMessages(), (std::vector<std::string>{"b"}));
  // A filter affects drawing only. The info count stays 2 and all three entries remain stored,
  // which is what lets the second press bring them back in their old order.
  EXPECT_EQ(dbg->_infoLogCount, 2);
  EXPECT_EQ(dbg->_logInformations.size(), 3u);
  ASSERT_TRUE(item("Info [2]"));
  EXPECT_TRUE(same(item("Info [2]")->color, eng::Color{0.5f, 0.5f, 0.5f, 1}));
  gui->press("Info [2]");
  frames(2);
  EXPECT_EQ(listedMessages(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(DebuggerTest, SelectionShowsTheDetailAndClearEmptiesIt) {
  open(DebugType::Console);
  world.log().error("broken");
  frames(1);
  gui->press("");  // the row's empty toggle
  frames(2);
  EXPECT_EQ(dbg->_currentLogIndex, 0);
  // The row itself shows just "broken", so the blank line after the message is what tells the
  // detail text from the row.
  EXPECT_TRUE(anyLabelStartsWith("broken\r\n\r\n"));
  gui->press("Clear");
  frames(2);
  // An index of -1 means no selection. Clear has to set it, since index 0 no longer refers to an
  // entry once the list is empty.
  EXPECT_EQ(dbg->_currentLogIndex, -1);
  EXPECT_FALSE(anyLabelStartsWith("broken"));
}

TEST_F(DebuggerTest, FrameRateOnRealTimeTruncated) {
  struct Case {
    int frames;
    float seconds;
    int fps;  // -1: no value yet
  };
  // Half a second is too short for a value, so -1 stays. 61 frames in 1.02 s are about 59.8 per
  // second, cut to 59 and not rounded to 60. 96 frames in 1.5 s are exactly 64.
  for (Case c : {Case{30, 0.5f, -1}, Case{61, 1.02f, 59}, Case{96, 1.5f, 64}}) {
    SCOPED_TRACE(c.frames);
    world.time().timeScale = 0;  // a paused game still measures
    // Restarts the measurement for each case: no value, no frames counted, and the interval
    // beginning at the present unscaled time. Without this, frames from the previous case would
    // leak into the next result.
    dbg->_fps = -1;
    dbg->_frameNumber = 0;
    dbg->_lastShowFPSTime = static_cast<float>(world.time().unscaledTime);
    frames(c.frames, c.seconds / static_cast<float>(c.frames));
    EXPECT_EQ(dbg->_fps, c.fps);
  }
}

TEST_F(DebuggerTest, TheButtonExpandsAndShrinksTheWindow) {
  frames(1);
  const NullGui::Item* b = item("FPS:" + std::to_string(dbg->_fps));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->rect.w, 80);
  EXPECT_EQ(b->rect.h, 30);
  EXPECT_TRUE(item("DEBUGGER"));
  gui->press(b->text);
  frames(1);
  EXPECT_TRUE(dbg->_expansion);
  EXPECT_EQ(dbg->_windowRect, (eng::gui::Rect{500, 500, 600, 360}));
  // The pass that took the press may already have begun with the small layout, so one more frame
  // is run before looking for the page buttons.
  frames(1);
  for (const char* page : {"Console", "Memory", "System", "Screen", "Quality", "Environment"}) EXPECT_TRUE(item(page));
  // The caption is built anew because the frame rate in it can have changed since the first press.
  gui->press("FPS:" + std::to_string(dbg->_fps));
  frames(1);
  EXPECT_FALSE(dbg->_expansion);
  EXPECT_EQ(dbg->_windowRect, (eng::gui::Rect{500, 500, 100, 60}));
  gui->drag(0, eng::Vec2(-40, 25));
  frames(1);
  // The drag moves the window from its corner at (500, 500) by (-40, 25), giving (460, 525).
  EXPECT_EQ(dbg->_windowRect.x, 460);
  EXPECT_EQ(dbg->_windowRect.y, 525);
}

TEST_F(DebuggerTest, QualitySuffixesFollowTheLevel) {
  auto& q = world.service<eng::platform::Quality>();
  open(DebugType::Quality);
  struct Case {
    int level;
    const char* suffix;
  };
  // Only the two ends of the scale carry a suffix, lowest for level 0 and highest for level 2;
  // level 1 shows its bare name.
  for (Case c : {Case{0, " [最低]"}, Case{1, ""}, Case{2, " [最高]"}}) {
    q.set(c.level);
    frames(1);
    std::string want = std::string("图形质量：") + std::string(q.level().name) + c.suffix;
    EXPECT_TRUE(item(want)) << want;
  }
  // The loop leaves the level at 2, so one press of the lowering button must end at 1.
  gui->press("降低一级图形质量");
  frames(1);
  EXPECT_EQ(q.current(), 1);
}

TEST_F(DebuggerTest, SystemAndEnvironmentPagesShowRealValues) {
  open(DebugType::System);
  auto labels = gui->labels();
  // Returns what follows the prefix in the first matching label. A label that is absent gives
  // "<missing>", which equals none of the expected values, so the check fails with a readable
  // reason.
  auto value = [&](const std::string& prefix) {
    for (auto& l : labels)
      if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
    return std::string("<missing>");
  };
  EXPECT_EQ(value("处理器数量："), std::to_string(SDL_GetCPUCount()));
  EXPECT_EQ(value("系统内存："), std::to_string(SDL_GetSystemRAM()) + "MB");
  // This expects the test to run on Linux; on another system the text would differ.
  EXPECT_NE(value("操作系统：").find("Linux"), std::string::npos);
  // No real renderer here: graphics values say n/a rather than anything made up.
  EXPECT_EQ(value("显卡："), "n/a");
  EXPECT_EQ(value("显存："), "n/a");
  open(DebugType::Environment);
  EXPECT_TRUE(item("项目名称：huoyan"));
  gui->press("退出程序");
  frames(1);
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(DebuggerTest, TheListStaysBoundedAndSaysSo) {
  for (std::size_t i = 0; i < Debugger::kMaxMessages + 5; ++i) world.log().info("m" + std::to_string(i));
  EXPECT_LE(dbg->_logInformations.size(), Debugger::kMaxMessages);
  // The counter covers all entries written, even those already dropped from the list, so it
  // exceeds the limit by 5. Numbering starts at m0, so the newest message ends in the limit plus
  // 4.
  EXPECT_EQ(dbg->_infoLogCount, static_cast<int>(Debugger::kMaxMessages + 5));
  EXPECT_EQ(dbg->_logInformations.back().message, "m" + std::to_string(Debugger::kMaxMessages + 4));
  frames(1);
  EXPECT_TRUE(world.log().contains("oldest messages"));
}

TEST_F(DebuggerTest, OnlyTheRowsInViewAreDrawn) {
  open(DebugType::Console);
  for (int i = 0; i < 5000; ++i) world.log().info("row" + std::to_string(i));
  // Scrolls down by exactly 300 row heights, which puts row300 at the top edge. This holds only
  // while none of the 5000 entries has been dropped from the front of the list.
  dbg->_scrollLogView = eng::Vec2(0, 300 * NullGui::kRowHeight);
  frames(2);
  auto rows = listedMessages();
  ASSERT_FALSE(rows.empty());
  // A bound well under 5000 shows that rows outside the view are skipped; the exact number depends
  // on the height of the list.
  EXPECT_LT(rows.size(), 20u);
  EXPECT_EQ(rows.front(), "row300");
}

TEST_F(DebuggerTest, OffMeansNoCaptureNoMeasureNoWindow) {
  auto& off = world.create("off").add<Debugger>();
  // Switched off before its first frame, so this console never gets a chance to capture or
  // measure. The fixture's own console runs beside it and accounts for the single window counted
  // at the end.
  off.AllowDebugging = false;
  off._windowRect = {0, 0, 10, 10};
  frames(70);
  world.log().warning("w");
  EXPECT_TRUE(off._logInformations.empty());
  EXPECT_EQ(off._fps, 0);
  int windows = 0;
  for (auto& i : gui->items()) windows += i.kind == NullGui::Item::Window;
  EXPECT_EQ(windows, 1);  // only the other console's
}

TEST(DebugConsole, EveryLoadedSceneGetsOne) {
  eng::World world;
  world.scenes().add("a", [](eng::World& w) { w.create("thing"); });
  world.scenes().add("b", [](eng::World& w) { w.create("other"); });
  // Asking for the service once is enough. It is done before any scene loads, and the second scene
  // shows that the console is added on each load and not just the first.
  world.service<game::DebugConsole>();
  for (const char* s : {"a", "b"}) {
    world.loadScene(s);
    world.step(1.0f / 60.0f);
    ASSERT_TRUE(world.find("Debugger")) << s;
    EXPECT_TRUE(world.find("Debugger")->get<Debugger>());
  }
}

}  // namespace
