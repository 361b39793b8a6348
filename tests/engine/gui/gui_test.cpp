// The GUI bridge: the pass runs onGUI of active components, the null backend records and scripts it, Dear
// ImGui runs headless with our input, windows take the pointer away from the UI under them.
#include <gtest/gtest.h>

#include <imgui.h>

#include "engine/gui/gui.h"
#include "engine/gui/test_window.h"
#include "engine/render/backend.h"
#include "engine/render/render_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "support/fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::gui::NullGui;
using eng::gui::Rect;
using eng::gui::TestWindow;

class GuiTest : public test::WorldTest {
 protected:
  // A null renderer: the render phase runs its passes (UI, then GUI) and draws nothing.
  GuiTest() {
    world.service<eng::RenderService>().setBackend(&render);
    world.setRenderEnabled(true);
  }
  ~GuiTest() override { world.service<eng::RenderService>().setBackend(nullptr); }
  NullGui& nullGui() {
    auto g = std::make_unique<NullGui>();
    NullGui& ref = *g;
    eng::gui::use(world).setBackend(std::move(g));
    return ref;
  }
  // GUI coordinates (y down) to canvas pixels (y up), for pointer events.
  static Vec2 canvas(Vec2 gui) { return Vec2(gui.x, eng::kCanvasHeight - gui.y); }

  eng::NullBackend render;
};

TEST_F(GuiTest, ThePassDrawsActiveComponentsOnly) {
  NullGui& g = nullGui();
  auto& shown = world.create("shown").add<TestWindow>();
  auto& hidden = world.create("hidden").add<TestWindow>();
  hidden.windowId = 78;
  hidden.entity().setActive(false);
  frames(2);
  int windows = 0;
  for (auto& item : g.items()) windows += item.kind == NullGui::Item::Window;
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(g.drew("中文标签：你好，火焰！"));
  EXPECT_TRUE(g.drew("第 20 行"));
  (void)shown;
}

TEST_F(GuiTest, ScriptedPressesDragsAndTogglesReachTheComponent) {
  NullGui& g = nullGui();
  auto& w = world.create("w").add<TestWindow>();
  frames(1);
  g.press("按钮");
  g.press("开关");
  g.drag(w.windowId, Vec2(30, -20));
  frames(1);
  EXPECT_EQ(w.clicks, 1);
  EXPECT_TRUE(w.flag);
  EXPECT_EQ(w.rect, (Rect{90, 140, 640, 720}));
  frames(1);
  EXPECT_TRUE(g.drew("点击次数：1"));
  EXPECT_TRUE(g.drew("已打开"));
}

TEST_F(GuiTest, APressOnAWindowDoesNotReachTheUiUnderIt) {
  nullGui();
  auto& w = world.create("w").add<TestWindow>();
  Entity& canvasE = world.create("Canvas");
  canvasE.add<eng::ui::Canvas>();
  canvasE.add<eng::ui::Element>();
  Entity& b = world.create("button", &canvasE);
  b.add<eng::ui::Element>().stretch();  // the whole screen
  b.add<eng::ui::Image>();
  int clicks = 0;
  b.add<eng::ui::Button>().onClick = [&clicks] { ++clicks; };
  frames(2);
  Vec2 inside = canvas(Vec2(w.rect.x + 100, w.rect.y + 100));
  eng::ui::ui(world).pointerDown(inside);
  eng::ui::ui(world).pointerUp(inside);
  frames(1);
  EXPECT_EQ(clicks, 0);
  Vec2 outside = canvas(Vec2(1000, 1800));
  eng::ui::ui(world).pointerDown(outside);
  eng::ui::ui(world).pointerUp(outside);
  frames(1);
  EXPECT_EQ(clicks, 1);
}

// Dear ImGui itself, headless: no SDL renderer, our pointer events, real layout and hit testing.
struct ProbeWindow : eng::ComponentOf<ProbeWindow> {
  Rect rect{100, 200, 600, 500};
  int clicks = 0;
  bool sawGlyph = false;
  ImVec2 buttonMin{0, 0}, buttonMax{0, 0};
  void start() override { eng::gui::use(world()); }
  void onGUI() override {
    auto& g = eng::gui::gui(world());
    rect = g.window(1, rect, "探针", [&] {
      g.dragWindow(Rect{0, 0, 10000, 40});
      g.label("测试中文");
      if (g.button("大按钮", 400, 160)) ++clicks;
      buttonMin = ImGui::GetItemRectMin();
      buttonMax = ImGui::GetItemRectMax();
      ImFont* f = ImGui::GetFont();
      sawGlyph = f && f->FindGlyphNoFallback(ImWchar(U'测')) != nullptr;
    });
  }
};

TEST_F(GuiTest, ImGuiHeadlessClicksDragsAndLearnsChineseGlyphs) {
  auto& p = world.create("probe").add<ProbeWindow>();
  frames(2);  // the first pass meets the Chinese text, the second has it in the font
  EXPECT_TRUE(p.sawGlyph);
  ASSERT_GT(p.buttonMax.x - p.buttonMin.x, 300);

  Vec2 mid((p.buttonMin.x + p.buttonMax.x) / 2, (p.buttonMin.y + p.buttonMax.y) / 2);
  auto& ui = eng::ui::ui(world);
  ui.pointerMove(canvas(mid));
  frames(1);
  ui.pointerDown(canvas(mid));
  ui.pointerUp(canvas(mid));  // within one frame: still a click
  frames(3);
  EXPECT_EQ(p.clicks, 1);

  // Drag the strip at the top of the window by (50, 30) GUI pixels.
  Vec2 strip(p.rect.x + 200, p.rect.y + 15);
  ui.pointerMove(canvas(strip));
  frames(1);
  ui.pointerDown(canvas(strip));
  frames(1);
  ui.pointerMove(canvas(strip + Vec2(50, 30)));
  frames(1);
  ui.pointerUp(canvas(strip + Vec2(50, 30)));
  frames(2);
  EXPECT_FLOAT_EQ(p.rect.x, 150);
  EXPECT_FLOAT_EQ(p.rect.y, 230);
  EXPECT_EQ(p.clicks, 1);
}

TEST_F(GuiTest, TwoWorldsKeepTheirOwnGui) {
  auto& p = world.create("probe").add<ProbeWindow>();
  {
    eng::World other;
    other.log().setEcho(false);
    eng::NullBackend r;
    other.service<eng::RenderService>().setBackend(&r);
    other.setRenderEnabled(true);
    auto& q = other.create("probe").add<ProbeWindow>();
    q.rect = Rect{10, 10, 300, 300};
    other.step(1.0f / 60);
    frames(1);
    other.step(1.0f / 60);
    EXPECT_EQ(q.rect.x, 10);
    other.service<eng::RenderService>().setBackend(nullptr);
  }
  frames(2);
  EXPECT_EQ(p.rect.x, 100);
}

}  // namespace
