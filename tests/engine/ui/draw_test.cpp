// What the UI asks the screen to draw: canvases by order, hierarchy order inside a canvas, clipping, fills.
#include <gtest/gtest.h>

#include "engine/render/backend.h"
#include "engine/render/render_service.h"
#include "engine/ui/containers.h"
#include "engine/ui/input_field.h"
#include "ui_fixture.h"

namespace {

using eng::Entity;
using eng::NullScreenDraw;
using Call = eng::NullScreenDraw::Call;

// Runs the UI against a null backend that records screen calls instead of drawing them, with
// rendering switched on. Tests build elements, run a frame and read the recorded calls in draw
// order.
class DrawTest : public uitest::UiTest {
 protected:
  DrawTest() {
    world.service<eng::RenderService>().setBackend(&backend);
    world.setRenderEnabled(true);
  }
  // The backend is a member here while the world belongs to a base class and outlives it, so the
  // render service must let go of the pointer first.
  ~DrawTest() override { world.service<eng::RenderService>().setBackend(nullptr); }
  const std::vector<Call>& calls() { return backend.screenCalls().calls(); }
  std::vector<eng::Color> imageColors() {
    std::vector<eng::Color> out;
    for (auto& c : calls())
      if (c.kind == Call::Image) out.push_back(c.color);
    return out;
  }

  eng::NullBackend backend;
};

// Creation order is deliberately the reverse of the expected order: the blue box is made first,
// but its canvas has sorting order 3 and so draws last. Within the other canvas the red parent
// comes before its green child, and the inactive box leaves no call.
TEST_F(DrawTest, CanvasesDrawByOrderAndElementsByHierarchy) {
  Entity& high = world.create("high");
  high.add<eng::ui::Canvas>().sortingOrder = 3;
  Entity& onHigh = box("onHigh", {100, 100}, {50, 50});
  onHigh.transform().setParent(&high.transform(), false);
  onHigh.get<eng::ui::Image>()->color = eng::Color::hex(0x0000FF);
  Entity& first = box("first", {100, 100}, {50, 50});
  first.get<eng::ui::Image>()->color = eng::Color::hex(0xFF0000);
  Entity& child = box("child", {0, 0}, {20, 20}, &first);
  child.get<eng::ui::Image>()->color = eng::Color::hex(0x00FF00);
  Entity& hidden = box("hidden", {100, 100}, {50, 50});
  hidden.setActive(false);
  frames(1);
  auto colors = imageColors();
  std::vector<eng::Color> want = {eng::Color::hex(0xFF0000), eng::Color::hex(0x00FF00), eng::Color::hex(0x0000FF)};
  EXPECT_EQ(colors, want);
}

TEST_F(DrawTest, ImageRectangleIsTheElementsCanvasRectangle) {
  box("e", {300, 200}, {100, 60});
  frames(1);
  ASSERT_EQ(calls().size(), 1u);
  // The box is given by its centre and the rectangle by its lower corner: 300 - 50 = 250 and 200 -
  // 30 = 170.
  EXPECT_EQ(calls()[0].rect, (eng::ScreenRect{250, 170, 100, 60}));
}

TEST_F(DrawTest, CullMaterialAndFillCutTheImage) {
  Entity& bar = box("bar", {540, 100}, {1000, 40});
  auto* img = bar.get<eng::ui::Image>();
  // A Cull material reaches the screen as a fill amount too, so `_cull` at 0.25 is expected in the
  // same field as an ordinary fill.
  img->material.setKind(eng::ShaderKind::Cull);
  img->material.setFloat("_cull", 0.25f);
  Entity& wipe = box("wipe", {540, 300}, {100, 100});
  auto* w = wipe.get<eng::ui::Image>();
  w->type = eng::ui::Image::Type::Filled;
  // Out of range on purpose: the recorded amount must be held to 1.
  w->fillAmount = 1.7f;
  Entity& empty = box("empty", {540, 500}, {100, 100});
  empty.get<eng::ui::Image>()->type = eng::ui::Image::Type::Filled;
  empty.get<eng::ui::Image>()->fillAmount = 0.0f;
  frames(1);
  ASSERT_EQ(calls().size(), 2u);  // an empty fill draws nothing
  EXPECT_FLOAT_EQ(calls()[0].fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(calls()[1].fillAmount, 1.0f);
}

TEST_F(DrawTest, ClipsArePushedAroundTheirSubtreeAndPopped) {
  Entity& view = box("view", {540, 960}, {400, 400});
  view.add<eng::ui::Clip>();
  box("inner", {0, 0}, {100, 100}, &view);
  // Stays at -1 if the probe is never drawn, which keeps that failure apart from a missing clip,
  // which would give 0.
  int depthDuring = -1;
  struct Probe : eng::ui::GraphicOf<Probe> {
    int* out = nullptr;
    const NullScreenDraw* d = nullptr;
    // Samples the clip depth in the middle of the frame, when the clip around the probe should
    // still be pushed. `draw` is const, so the result leaves through a pointer.
    void draw(eng::ScreenDraw&, const eng::ui::Placement&) const override { *out = d->clipDepth(); }
  };
  auto& probe = world.create("probe", &view);
  probe.add<eng::ui::Element>();
  auto& p = probe.add<Probe>();
  p.out = &depthDuring;
  p.d = &backend.screenCalls();
  frames(1);
  EXPECT_EQ(depthDuring, 1);
  // Back at zero after the frame, so the push had its matching pop.
  EXPECT_EQ(backend.screenCalls().clipDepth(), 0);
}

TEST_F(DrawTest, TextDrawsItsLabel) {
  Entity& e = world.create("label", canvasEntity);
  e.add<eng::ui::Element>().anchor({0.5f, 0.5f}, {0, 0}, {400, 80});
  auto& t = e.add<eng::ui::Text>();
  t.text = "体力 10";
  frames(1);
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0].kind, Call::Text);
  EXPECT_EQ(calls()[0].text, "体力 10");
}

TEST_F(DrawTest, NothingDrawsWhileRenderingIsOff) {
  box("e", {300, 200}, {100, 60});
  world.setRenderEnabled(false);
  frames(1);
  EXPECT_TRUE(calls().empty());
  // The backend is not even asked for a frame, rather than being given an empty one.
  EXPECT_EQ(backend.frames, 0);
}

}  // namespace

namespace {

// A chart's line runs through its points, placed as fractions of its element's rectangle, with a dot on each.
TEST_F(DrawTest, APolylineJoinsItsPointsInsideItsRectangle) {
  Entity& e = world.create("chart", canvasEntity);
  e.add<eng::ui::Element>().anchor(eng::Vec2(0.0f), eng::Vec2(300, 200), eng::Vec2(200, 100));
  auto& line = e.add<eng::ui::Polyline>();
  // On the 200 x 100 rectangle starting at (200, 150) these become (200, 150), (300, 250) and
  // (400, 200). The second segment therefore falls by 50, and the last dot, 10 wide, is centred on
  // (400, 200).
  line.points = {eng::Vec2(0, 0), eng::Vec2(0.5f, 1), eng::Vec2(1, 0.5f)};
  line.dot = 10;
  frames(1);
  std::vector<eng::ScreenRect> segments, dots;
  for (auto& c : calls()) {
    if (c.kind == Call::Line) segments.push_back(c.rect);
    if (c.kind == Call::Image) dots.push_back(c.rect);
  }
  // The rectangle spans x 200..400, y 150..250; a segment is recorded as its start and its extent.
  std::vector<eng::ScreenRect> want = {{200, 150, 100, 100}, {300, 250, 100, -50}};
  EXPECT_EQ(segments, want);
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_EQ(dots[2], (eng::ScreenRect{395, 195, 10, 10}));
  EXPECT_FALSE(line.raycastTarget);
}

// Large text: each label grows by the UI's text scale as far as its rectangle has room, never below its size.
class TextScaleTest : public DrawTest {
 protected:
  // Draws one label for a single frame and returns the size it was drawn at, or 0 if no text was
  // drawn. The label is destroyed afterwards so that the next call measures only its own.
  float drawnSize(const std::string& text, eng::Vec2 size, float fontSize, float scale, bool wrap = false) {
    Entity& e = world.create("label", canvasEntity);
    e.add<eng::ui::Element>().anchor(eng::Vec2(0.0f), eng::Vec2(540, 960), size);
    auto& t = e.add<eng::ui::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.wrap = wrap;
    ui().textScale = scale;
    backend.screenCalls().clear();
    frames(1);
    world.destroy(e);
    // A copy, because the next frame draws into the same recorder.
    std::vector<Call> drawn = calls();
    frames(1);  // the label goes
    for (const auto& c : drawn)
      if (c.kind == Call::Text) return c.textSize;
    return 0;
  }
};

TEST_F(TextScaleTest, LabelsGrowWhereTheyHaveRoomAndStayInside) {
  // The null screen measures a narrow character as half the size, a wide one as the size.
  struct Case {
    const char* what;
    std::string text;
    eng::Vec2 box;
    bool wrap;
    float want;  // at size 40, scale 1.3
  };
  // At size 40 "ABCD" is 80 wide, so it grows fully to 52. Ten narrow characters fit 240 at 240 /
  // (10 * 0.5) = 48, and two lines fit 100 at 50. Twelve wide characters at 50 go six to a row;
  // slightly larger, only five fit, and the third row would exceed the height of 150.
  const Case cases[] = {
      {"room to spare", "ABCD", {400, 100}, false, 52},
      {"as wide as the box allows", "ABCDEFGHIJ", {240, 100}, false, 48},
      {"as tall as the box allows", "AB", {400, 44}, false, 44},
      {"already too wide: its own size", "ABCDEFGHIJ", {150, 100}, false, 40},
      {"two lines", "AB\nCD", {400, 100}, false, 50},
      {"wrapped within the height", "中文字中文字中文字中文字", {300, 150}, true, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    float size = drawnSize(c.text, c.box, 40, 1.3f, c.wrap);
    EXPECT_NEAR(size, c.want, 0.5f);
    EXPECT_GE(size, 40.0f);
    eng::NullScreenDraw measure;
    eng::Vec2 m = measure.measureText(c.text, size);
    // Wrapped text is left out because this measurement knows no wrap width, and a label that did
    // not grow may already have been wider than its box.
    if (!c.wrap && size > 40.0f) {
      EXPECT_LE(m.x, c.box.x);
      EXPECT_LE(m.y, c.box.y);
    }
  }
  EXPECT_FLOAT_EQ(drawnSize("ABCD", {400, 100}, 40, 1.0f), 40.0f) << "normal text is its own size";
}

}  // namespace
