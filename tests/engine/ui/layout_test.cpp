// Rect layout: anchors, pivots and sizes give canvas-pixel positions through the entity's Transform.
#include <gtest/gtest.h>

#include "engine/ui/containers.h"
#include "ui_fixture.h"

namespace {

using eng::Entity;
using eng::ScreenRect;
using eng::Vec2;
using eng::Vec3;
using eng::ui::Element;

class LayoutTest : public uitest::UiTest {};

void expectRect(const ScreenRect& got, const ScreenRect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.w, want.w);
  EXPECT_FLOAT_EQ(got.h, want.h);
}

// The root's pivot is its centre, hence half of 1080 x 1920.
TEST_F(LayoutTest, RootCanvasCoversTheReferenceCanvas) {
  frames(1);
  EXPECT_EQ(canvasEntity->transform().position(), Vec3(540, 960, 0));
  expectRect(canvasEntity->get<Element>()->screenRect(), {0, 0, 1080, 1920});
}

// One placement and its expected rectangle. Anchors are fractions of the parent, `anchored` is the
// offset from the anchors to the pivot, and `sizeDelta` is added to the span between the anchors.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  ScreenRect want;  // on the 1080 x 1920 canvas
};

TEST_F(LayoutTest, AnchorsPivotAndSizeGiveTheRectangle) {
  // y runs upwards. For the strip at the top, the anchors span 1080 x 0, so the size is 1040 x
  // 150. Its pivot, the middle of its top edge, lies at (540, 1920), which puts the lower left
  // corner at (540 - 520, 1920 - 150) = (20, 1770).
  const AnchorCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {300, 120}, {100, 50, 300, 120}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 100}, {960, 1790, 100, 100}},
      {"full width strip at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 150}, {20, 1770, 1040, 150}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
      {"bottom centre, pivot below", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {400, 80}, {340, 200, 400, 80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Entity& e = world.create(c.name, canvasEntity);
    auto& el = e.add<Element>();
    el.anchorMin = c.anchorMin;
    el.anchorMax = c.anchorMax;
    el.pivot = c.pivot;
    el.sizeDelta = c.sizeDelta;
    el.setAnchoredPosition(c.anchored);
    frames(1);
    expectRect(el.screenRect(), c.want);
    // The element's world position is its pivot's place on the canvas.
    Vec3 p = e.transform().position();
    EXPECT_FLOAT_EQ(p.x, c.want.x + c.pivot.x * c.want.w);
    EXPECT_FLOAT_EQ(p.y, c.want.y + c.pivot.y * c.want.h);
  }
}

TEST_F(LayoutTest, StretchWithInsets) {
  Entity& panel = world.create("panel", canvasEntity);
  // Insets go left, bottom, right, top: the width is 1080 - 40 - 60 = 980 and the height 1920 -
  // 100 - 200 = 1620.
  panel.add<Element>().stretch(40, 100, 60, 200);
  Entity& inner = world.create("inner", &panel);
  auto& el = inner.add<Element>();
  // The pivot does not alter a stretched rectangle, only the point the Transform reports: here the
  // top left corner, at y = 110 + 1600 = 1710.
  el.setPivot(Vec2(0, 1));
  el.stretch(10, 10, 10, 10);
  frames(1);
  expectRect(panel.get<Element>()->screenRect(), {40, 100, 980, 1620});
  expectRect(el.screenRect(), {50, 110, 960, 1600});
  EXPECT_EQ(inner.transform().position(), Vec3(50, 1710, 0));
}

TEST_F(LayoutTest, NestedElementsAreMeasuredFromTheirParent) {
  Entity& parent = box("parent", {300, 400}, {400, 400});
  Entity& child = world.create("child", &parent);
  // The parent's top right corner is at (500, 600); 50 back on both axes gives (450, 550) for the
  // child's centre.
  child.add<Element>().anchor(Vec2(1, 1), Vec2(-50, -50), Vec2(60, 60));
  frames(1);
  EXPECT_EQ(child.transform().position(), Vec3(450, 550, 0));
  expectRect(child.get<Element>()->screenRect(), {420, 520, 60, 60});
}

TEST_F(LayoutTest, PositionsAreRightBeforeTheFirstFrame) {
  // A component's start step may read positions (the joystick keeps its base's rest place).
  Entity& base = box("base", {200, 300}, {100, 100});
  // Starts at a value that no layout here produces, so a start step that never ran would show.
  Vec3 atStart{-1.0f};
  struct ReadAtStart : eng::ComponentOf<ReadAtStart> {
    Vec3* out = nullptr;
    void start() override { *out = transform().position(); }
  };
  base.add<ReadAtStart>().out = &atStart;
  frames(1);
  EXPECT_EQ(atStart, Vec3(200, 300, 0));
}

// Layout must take a move made through the Transform into the anchored position instead of putting
// the old place back. Several frames run so that a later layout pass would be caught undoing it.
TEST_F(LayoutTest, MovesMadeThroughTheTransformAreKept) {
  Entity& base = box("base", {200, 300}, {100, 100});
  frames(1);
  base.transform().setPosition(Vec3(700, 1200, 0));
  frames(3);
  EXPECT_EQ(base.transform().position(), Vec3(700, 1200, 0));
  EXPECT_EQ(base.get<Element>()->anchoredPosition(), Vec2(700, 1200));
}

TEST_F(LayoutTest, AParentThatGrowsCarriesItsAnchoredChildren) {
  Entity& panel = box("panel", {540, 960}, {400, 400});
  Entity& title = world.create("title", &panel);
  title.add<Element>().anchor(Vec2(0.5f, 1.0f), Vec2(0, -40), Vec2(300, 60));
  frames(1);
  // The panel's top edge is at 960 + 200 = 1160, and the title hangs 40 below it. With the panel
  // 800 tall the edge rises to 1360 and the title to 1320, its anchored offset unchanged.
  EXPECT_EQ(title.transform().position(), Vec3(540, 1120, 0));
  panel.get<Element>()->sizeDelta = Vec2(400, 800);  // grows by 200 up and 200 down
  frames(1);
  EXPECT_EQ(title.transform().position(), Vec3(540, 1320, 0));
  EXPECT_EQ(title.get<Element>()->anchoredPosition(), Vec2(0, -40));
}

TEST_F(LayoutTest, PivotChangeKeepsThePivotPointAndMovesTheRectangle) {
  Entity& e = box("e", {500, 500}, {100, 100});
  frames(1);
  // The pivot point stays at (500, 500) while its role changes from centre to lower left corner,
  // so the rectangle shifts by half its size.
  e.get<Element>()->setPivot(Vec2(0, 0));
  frames(1);
  expectRect(e.get<Element>()->screenRect(), {500, 500, 100, 100});
}

TEST_F(LayoutTest, ScaleAndRotationAreHonouredByHitTests) {
  Entity& e = box("e", {500, 500}, {100, 40});
  // Doubled about its centre, the box covers x 400..600 and y 460..540.
  e.transform().setLocalScale(Vec3(2, 2, 1));
  frames(1);
  EXPECT_TRUE(e.get<Element>()->contains({590, 530}));  // inside the doubled rectangle
  EXPECT_FALSE(e.get<Element>()->contains({500, 550}));
  e.transform().setLocalScale(Vec3(1));
  // No frame runs after this, so the hit test has to use the current Transform. Turned, the box
  // reaches 20 sideways and 50 up and down.
  e.transform().setLocalRotation(eng::quatFromZDegrees(90));
  EXPECT_TRUE(e.get<Element>()->contains({500, 545}));  // the long side now runs up
  EXPECT_FALSE(e.get<Element>()->contains({545, 500}));
}

// A copy takes its place from the new parent: the panel's top edge is at 960 + 500 = 1460, and the
// notice sits 100 below it at 1360.
TEST_F(LayoutTest, TemplateCopiesKeepTheirAnchoredPlaceUnderANewParent) {
  Entity& tpl = world.assets().templates().make("notice");
  tpl.add<Element>().anchor(Vec2(0.5f, 1.0f), Vec2(0, -100), Vec2(600, 120));
  tpl.add<eng::ui::Image>();
  Entity& panel = box("panel", {540, 960}, {800, 1000});
  frames(1);
  Entity* copy = world.instantiate(&tpl, panel);
  ASSERT_NE(copy, nullptr);
  frames(1);
  EXPECT_EQ(copy->transform().position(), Vec3(540, 1360, 0));
}

// The bag starts with no height and hangs from its top left corner at (40, 1880), so growing
// extends it downwards. Seven cells in three columns need three rows, the last one partly filled.
TEST_F(LayoutTest, GridPlacesCellsInRowsAndGrowsToFitThem) {
  Entity& bag = world.create("bag", canvasEntity);
  auto& bagEl = bag.add<Element>();
  bagEl.anchor(Vec2(0, 1), Vec2(40, -40), Vec2(660, 0));
  bagEl.setPivot(Vec2(0, 1));
  auto& grid = bag.add<eng::ui::Grid>();
  grid.cellSize = Vec2(200, 200);
  grid.spacing = Vec2(30, 30);
  std::vector<Entity*> cells;
  for (int i = 0; i < 7; ++i) {
    Entity& c = world.create("cell" + std::to_string(i), &bag);
    c.add<Element>();
    cells.push_back(&c);
  }
  frames(1);
  EXPECT_EQ(grid.columnCount(), 3);  // (660 + 30) / 230
  EXPECT_FLOAT_EQ(bagEl.size().y, 3 * 200 + 2 * 30);
  expectRect(cells[0]->get<Element>()->screenRect(), {40, 1680, 200, 200});
  // Index 4 is the second column of the second row: x = 40 + 230 and y = 1680 - 230.
  expectRect(cells[4]->get<Element>()->screenRect(), {270, 1450, 200, 200});
  expectRect(cells[6]->get<Element>()->screenRect(), {40, 1220, 200, 200});
  // A hidden cell leaves no gap.
  cells[1]->setActive(false);
  frames(1);
  // The third cell moves up into the second column, from x = 500 to 270.
  expectRect(cells[2]->get<Element>()->screenRect(), {270, 1680, 200, 200});
}

}  // namespace
