// A scrolling bag: drags and the wheel move the grid inside its view, never past its edges.
#include <gtest/gtest.h>

#include "engine/ui/containers.h"
#include "ui_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::ui::Element;
using eng::ui::ScrollView;

class ScrollTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    frames(1);
    view = &box("view", {540, 960}, {700, 600});  // y from 660 to 1260
    view->add<eng::ui::Clip>();
    content = &world.create("content", view);
    auto& el = content->add<Element>();
    el.anchorMin = Vec2(0, 1);
    el.anchorMax = Vec2(1, 1);
    el.pivot = Vec2(0.5f, 1);
    el.sizeDelta = Vec2(0, 0);
    el.setAnchoredPosition(Vec2(0));
    auto& grid = content->add<eng::ui::Grid>();
    grid.cellSize = Vec2(200, 200);
    grid.columns = 3;
    grid.spacing = Vec2(20, 20);
    for (int i = 0; i < 12; ++i) {  // four rows: 860 high
      Entity& c = box("cell" + std::to_string(i), {0, 0}, {200, 200}, content);
      c.add<uitest::ClickCounter>();
    }
    sv = &view->add<ScrollView>();
    sv->content = content;
    frames(1);
  }
  float contentTop() { return content->get<Element>()->screenRect().max().y; }

  Entity* view = nullptr;
  Entity* content = nullptr;
  ScrollView* sv = nullptr;
};

TEST_F(ScrollTest, DragsMoveTheContentWithinItsLimits) {
  EXPECT_FLOAT_EQ(contentTop(), 1260);
  EXPECT_FLOAT_EQ(sv->verticalPosition(), 0);
  drag({540, 800}, {540, 900}, 2);  // up by 100
  EXPECT_FLOAT_EQ(contentTop(), 1360);
  drag({540, 800}, {540, 1800}, 2);  // far past the end: stops with the last row at the bottom
  EXPECT_FLOAT_EQ(contentTop(), 1260 + 260);
  EXPECT_FLOAT_EQ(sv->verticalPosition(), 1);
  drag({540, 1200}, {540, 100}, 2);  // far back down: stops at the top
  EXPECT_FLOAT_EQ(contentTop(), 1260);
  EXPECT_FLOAT_EQ(content->transform().position().x, 540);  // never sideways
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointer) {
  ui().post(eng::ui::InputEvent::scroll({540, 960}, {0, -1}));  // turned down: see what lies below
  frames(1);
  EXPECT_FLOAT_EQ(contentTop(), 1260 + 120);
  ui().post(eng::ui::InputEvent::scroll({100, 100}, {0, -1}));  // not over the view
  frames(1);
  EXPECT_FLOAT_EQ(contentTop(), 1260 + 120);
}

TEST_F(ScrollTest, ShortContentStaysAtTheTop) {
  for (int i = 3; i < 12; ++i) content->child("cell" + std::to_string(i))->setActive(false);
  frames(1);
  drag({540, 800}, {540, 1000}, 2);
  EXPECT_FLOAT_EQ(contentTop(), 1260);
  EXPECT_FLOAT_EQ(sv->verticalPosition(), -1);
}

TEST_F(ScrollTest, ATapOnAVisibleCellClicksItAndAScrolledOutCellCannotBeHit) {
  // The fourth row lies below the view until the content is scrolled.
  Entity* low = content->child("cell9");
  ASSERT_NE(low, nullptr);
  Vec2 where = low->get<Element>()->screenRect().center();
  ASSERT_LT(where.y, 660);
  tap(where);
  EXPECT_EQ(low->get<uitest::ClickCounter>()->clicks, 0);
  Entity* first = content->child("cell0");
  tap(first->get<Element>()->screenRect().center());
  EXPECT_EQ(first->get<uitest::ClickCounter>()->clicks, 1);
}

}  // namespace
