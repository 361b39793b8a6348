// The event system: which element the primary pointer's events reach, and in which order.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/containers.h"
#include "engine/ui/widgets.h"
#include "ui_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;
using Journal = std::vector<std::string>;

// Drives presses, moves, releases and cancels through the UI system and checks which element hears
// each event, in what order and at what pointer position. Pointer calls queue input that a later
// frame hands to handlers, so a test builds elements, runs a frame, sends input, runs another
// frame and then reads counters or the shared journal and positions. A press goes to the
// front-most hit element or to an ancestor that handles it, while a drag may be taken by a
// different ancestor. The joystick test uses the same path to move real transforms.
class PointerTest : public uitest::UiTest {
 protected:
  // One frame runs with just the canvas in the world before a test adds its elements.
  void SetUp() override { frames(1); }
};

TEST_F(PointerTest, ClickReachesTheTopMostElementAndNotTheOneItCovers) {
  // This box spans 350 to 650 on both axes and the next one 450 to 650, so (600, 600) lies in both
  // and (400, 400) in this one alone.
  Entity& under = box("under", {500, 500}, {300, 300});
  Entity& over = box("over", {550, 550}, {200, 200});  // a later sibling draws over
  auto& a = under.add<uitest::ClickCounter>();
  auto& b = over.add<uitest::ClickCounter>();
  frames(1);
  tap({600, 600});  // inside both
  EXPECT_EQ(b.clicks, 1);
  EXPECT_EQ(a.clicks, 0);
  tap({400, 400});  // only inside the lower one
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(PointerTest, AHigherCanvasCoversALowerOneWhateverTheCreationOrder) {
  Entity& top = world.create("top canvas");
  top.add<eng::ui::Canvas>().sortingOrder = 5;
  top.add<eng::ui::Element>();
  // With a null parent, box() builds under the fixture's canvas, so the element has to be moved to
  // the top canvas afterwards.
  Entity& onTop = box("onTop", {500, 500}, {200, 200}, nullptr);
  onTop.transform().setParent(&top.transform(), false);
  Entity& covered = box("covered", {500, 500}, {200, 200});  // made later, on canvas order 0
  auto& a = onTop.add<uitest::ClickCounter>();
  auto& b = covered.add<uitest::ClickCounter>();
  frames(1);
  tap({500, 500});
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(b.clicks, 0);
}

TEST_F(PointerTest, AnOverridingNestedCanvasSortsByItsOwnOrder) {
  Entity& panel = box("panel", {500, 500}, {400, 400});
  // Until overrideSorting is set, this canvas sorts along with its parent, so the first tap goes
  // to the later sibling although inner also contains (500, 500).
  auto& nested = panel.add<eng::ui::Canvas>();
  Entity& inner = box("inner", {0, 0}, {100, 100}, &panel);
  Entity& sibling = box("sibling", {500, 500}, {400, 400});  // drawn after the panel
  auto& innerClicks = inner.add<uitest::ClickCounter>();
  auto& siblingClicks = sibling.add<uitest::ClickCounter>();
  frames(1);
  tap({500, 500});
  EXPECT_EQ(siblingClicks.clicks, 1);
  // With its own order of 10 the nested canvas rises above the sibling, so the second tap reaches
  // inner and the sibling's count stays at 1.
  nested.overrideSorting = true;
  nested.sortingOrder = 10;
  frames(1);
  tap({500, 500});
  EXPECT_EQ(innerClicks.clicks, 1);
  EXPECT_EQ(siblingClicks.clicks, 1);
}

// The label, the glass and the hidden box share the button's rectangle and come after it, so any
// one of them taking the pointer would leave the count at 0. They let it through for three
// different reasons: text, a cleared raycastTarget and an inactive entity.
TEST_F(PointerTest, ElementsThatTakeNoPointerLetItThrough) {
  Entity& button = box("button", {500, 500}, {200, 200});
  auto& clicks = button.add<uitest::ClickCounter>();
  Entity& label = world.create("label", canvasEntity);  // text: passes by default
  label.add<eng::ui::Element>().anchor(Vec2(0.0f), {500, 500}, {200, 200});
  label.add<eng::ui::Text>().text = "开始";
  Entity& glass = box("glass", {500, 500}, {200, 200});
  glass.get<eng::ui::Image>()->raycastTarget = false;
  Entity& hidden = box("hidden", {500, 500}, {200, 200});
  hidden.setActive(false);
  frames(1);
  tap({500, 500});
  EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(PointerTest, AnInvisibleImageStillTakesThePointer) {
  Entity& button = box("button", {500, 500}, {200, 200});
  auto& clicks = button.add<uitest::ClickCounter>();
  Entity& area = box("touch area", {500, 500}, {400, 400});
  // Zero alpha hides the image but leaves raycastTarget alone, and that flag rather than the
  // colour decides whether the pointer is taken.
  area.get<eng::ui::Image>()->color = eng::Color{1, 1, 1, 0};
  frames(1);
  tap({500, 500});
  EXPECT_EQ(clicks.clicks, 0);
  // The hit check shows that the area took the tap, which a zero click count alone would not tell
  // from a miss.
  EXPECT_EQ(ui().hit({500, 500}), &area);
}

TEST_F(PointerTest, EventsBubbleToTheNearestAncestorWithAHandler) {
  Entity& button = box("button", {500, 500}, {300, 120});
  auto& clicks = button.add<uitest::ClickCounter>();
  // The offset counts from the button's centre, so the icon is centred at canvas (400, 500) and
  // spans 360 to 440 across. The hit test returns the icon itself, and the search for a handler
  // then climbs to the button.
  Entity& icon = box("icon", {-100, 0}, {80, 80}, &button);  // an image child with no handler
  frames(1);
  EXPECT_EQ(ui().hit({400, 500}), &icon);
  tap({400, 500});
  EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(PointerTest, DragEventsComeInOrderAndReadTheCurrentPointerPosition) {
  Entity& area = box("area", {540, 400}, {1080, 800});
  record(area, "a");
  frames(1);
  // Four steps of 50 px put the pointer at x = 350, 400, 450 and 500, one frame each.
  drag({300, 300}, {500, 300}, 4);
  // The first move passes the threshold, so begin and the first drag fall in the same frame, both
  // at x = 350. At release the order is up, click, end. The click still comes because the element
  // that took the drag is also the one that was pressed.
  Journal want = {"a.down", "a.begin", "a.drag", "a.drag", "a.drag", "a.drag", "a.up", "a.click", "a.end"};
  EXPECT_EQ(journal, want);
  // Each handler saw the pointer where it was at that moment.
  std::vector<Vec2> wantPos = {{300, 300}, {350, 300}, {350, 300}, {400, 300}, {450, 300},
                               {500, 300}, {500, 300}, {500, 300}, {500, 300}};
  EXPECT_EQ(positions, wantPos);
}

TEST_F(PointerTest, MovesWithinTheThresholdAreNoDrag) {
  Entity& area = box("area", {540, 400}, {600, 600});
  record(area, "a");
  frames(1);
  // The pointer ends about 7.2 px from the press (6 across, 4 up), which must stay under the
  // default threshold.
  drag({300, 300}, {306, 304}, 2);
  Journal want = {"a.down", "a.up", "a.click"};
  EXPECT_EQ(journal, want);
}

TEST_F(PointerTest, APressThatBeganElsewhereClicksNothing) {
  Entity& button = box("button", {500, 500}, {200, 200});
  record(button, "b");
  Entity& background = box("background", {540, 1500}, {1080, 400});
  record(background, "bg");
  frames(1);
  // Down on the background, up over the button: the button hears nothing, the background no click.
  ui().pointerDown({540, 1500});
  frames(1);
  // No move is sent before this release, yet begin and drag are expected: the jump to the release
  // position counts as movement. The up event goes to the background, which was pressed, and not
  // to the button under the pointer.
  ui().pointerUp({500, 500});
  frames(1);
  Journal want = {"bg.down", "bg.begin", "bg.drag", "bg.up", "bg.end"};
  EXPECT_EQ(journal, want);
  // Down on the button, released outside it: no click either.
  journal.clear();
  ui().dragThreshold = 5000;  // no drag this time, only the press and release
  ui().pointerDown({500, 500});
  frames(1);
  // This point is about 566 px from the press, well under the raised threshold, and lies over
  // neither element. The button still gets its up, because up follows the press.
  ui().pointerUp({900, 900});
  frames(1);
  Journal want2 = {"b.down", "b.up"};
  EXPECT_EQ(journal, want2);
}

TEST_F(PointerTest, ADragTakenByAnAncestorCancelsTheClick) {
  // A cell button inside a scrolling bag: a tap selects it, a drag scrolls the bag instead.
  Entity& list = box("list", {540, 960}, {600, 600});
  record(list, "list");  // handles drags (and clicks, but the press goes to the cell)
  // The cell sits at the list's centre, so a press at (540, 960) hits the cell first.
  Entity& cell = box("cell", {0, 0}, {200, 200}, &list);
  auto& clicks = cell.add<uitest::ClickCounter>();
  frames(1);
  tap({540, 960});
  EXPECT_EQ(clicks.clicks, 1);
  journal.clear();
  drag({540, 960}, {540, 1100}, 3);
  EXPECT_EQ(clicks.clicks, 1);
  // No list.down or list.up appears: the cell handles just clicks, yet that is enough for it to
  // take the press. The drag looks for its own handler and finds it on the list.
  Journal want = {"list.begin", "list.drag", "list.drag", "list.drag", "list.end"};
  EXPECT_EQ(journal, want);
}

TEST_F(PointerTest, ACancelledPressEndsTheDragWithoutAClick) {
  Entity& area = box("area", {540, 400}, {1080, 800});
  record(area, "a");
  frames(1);
  ui().pointerDown({300, 300});
  // The move is queued together with the press, so one frame delivers down, begin and drag in that
  // order.
  ui().pointerMove({400, 300});
  frames(1);
  ui().post(eng::ui::InputEvent::cancel());
  frames(1);
  // A cancel still sends up and end, so handlers can undo their pressed or dragged state, but it
  // sends no click.
  Journal want = {"a.down", "a.begin", "a.drag", "a.up", "a.end"};
  EXPECT_EQ(journal, want);
  EXPECT_FALSE(ui().pointerHeld());
}

TEST_F(PointerTest, AHandlerThatHidesItselfEndsItsPressQuietly) {
  Entity& panel = box("panel", {540, 960}, {400, 400});
  struct Closer : eng::ComponentOf<Closer>, eng::ui::PointerDownHandler, eng::ui::EndDragHandler {
    int ends = 0;
    // The panel goes inactive inside its own handler, while the press is still being delivered, so
    // the dispatch must cope with its target disappearing halfway.
    void onPointerDown(const eng::ui::PointerEvent&) override { entity().setActive(false); }
    void onEndDrag(const eng::ui::PointerEvent&) override { ++ends; }
  };
  auto& closer = panel.add<Closer>();
  frames(1);
  drag({540, 960}, {700, 960}, 2);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(closer.ends, 0);
  EXPECT_FALSE(ui().pointerHeld());
}

TEST_F(PointerTest, ClippedChildrenTakeNoPointerOutsideTheClip) {
  Entity& view = box("view", {540, 960}, {400, 400});
  view.add<eng::ui::Clip>();
  Entity& inside = box("inside", {0, 0}, {100, 100}, &view);
  // This child is centred at canvas y = 960 + 400 = 1360, while the view ends at 1160. The second
  // tap is therefore inside the child's rectangle but outside the clip.
  Entity& outside = box("outside", {0, 400}, {100, 100}, &view);  // scrolled out of sight
  auto& a = inside.add<uitest::ClickCounter>();
  auto& b = outside.add<uitest::ClickCounter>();
  frames(1);
  tap({540, 960});
  tap({540, 1360});
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(b.clicks, 0);
}

TEST_F(PointerTest, QuickTapWithinOneFrameStillClicks) {
  Entity& button = box("button", {500, 500}, {200, 200});
  auto& clicks = button.add<uitest::ClickCounter>();
  frames(1);
  // Two full presses wait in the queue for a single frame. They must be replayed one by one, since
  // keeping just the latest pointer state would lose clicks.
  ui().pointerDown({500, 500});
  ui().pointerUp({500, 500});
  ui().pointerDown({500, 500});
  ui().pointerUp({500, 500});
  frames(1);
  EXPECT_EQ(clicks.clicks, 2);
}

// The floating joystick's use of the drag events: base under the finger at drag begin, handle held within
// 60 units of the base, a unit direction published, everything back at the drag's end.
struct TestStick : eng::ComponentOf<TestStick>, eng::ui::BeginDragHandler, eng::ui::DragHandler,
                   eng::ui::EndDragHandler {
  // Both must be set before the first frame, because start() reads the base's position and the
  // drag handlers use both.
  eng::Ref<Entity> handle, base;
  Vec3 direction{0.0f}, rest{0.0f};
  void start() override { rest = base->transform().position(); }
  // Reads the position from the UI rather than from the event argument, so it depends on the UI
  // being up to date while a handler runs.
  Vec3 pointer() { return Vec3(eng::ui::pointerPosition(world()), 0.0f); }
  void onBeginDrag(const eng::ui::PointerEvent&) override { base->transform().setPosition(pointer()); }
  // Puts the handle at the pointer in world space, then reads it back as an offset from its
  // parent, the base. With the base at (220, 600) and the pointer at (420, 600), the offset is
  // (200, 0), which is cut to (60, 0) and gives direction (1, 0).
  void onDrag(const eng::ui::PointerEvent&) override {
    auto& h = handle->transform();
    h.setPosition(pointer());
    Vec3 lp = h.localPosition();
    float len = glm::length(lp);
    if (len > 60) h.setLocalPosition(lp / len * 60.0f);
    // On the drag call right after begin, the pointer is exactly at the base and the offset is
    // zero, so a plain normalize would divide by zero.
    direction = eng::normalizedOrZero(h.localPosition());
  }
  void onEndDrag(const eng::ui::PointerEvent&) override {
    base->transform().setPosition(rest);
    handle->transform().setLocalPosition(Vec3(0.0f));
    direction = Vec3(0.0f);
  }
};

TEST_F(PointerTest, TheJoystickFollowsTheFingerThroughDragEvents) {
  Entity& area = box("touch area", {540, 500}, {1080, 1000});
  Entity& base = box("base", {540, 300}, {200, 200});
  Entity& handle = box("handle", {0, 0}, {80, 80}, &base);
  // Handle and base lie over the touch area and follow the finger, so both must let the pointer
  // through to the area, which holds the stick.
  handle.get<eng::ui::Image>()->raycastTarget = false;
  base.get<eng::ui::Image>()->raycastTarget = false;
  auto& stick = area.add<TestStick>();
  stick.base = &base;
  stick.handle = &handle;
  frames(1);
  EXPECT_EQ(stick.rest, Vec3(540, 300, 0));

  ui().pointerDown({200, 600});
  frames(1);
  ui().pointerMove({220, 600});  // past the threshold: the drag begins here
  frames(1);
  // The base jumps to where the drag began, (220, 600), and not to the press at (200, 600).
  EXPECT_EQ(base.transform().position(), Vec3(220, 600, 0));
  ui().pointerMove({420, 600});  // 200 px right of where the drag began
  frames(1);
  EXPECT_EQ(handle.transform().localPosition(), Vec3(60, 0, 0));
  EXPECT_EQ(stick.direction, Vec3(1, 0, 0));
  // The offset from the base is (-8, 8), about 11.3 long, so it is not cut to 60, yet the
  // direction still has length 1.
  ui().pointerMove({212, 608});  // a short way up-left still gives a unit vector
  frames(1);
  EXPECT_NEAR(stick.direction.x, -std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(stick.direction.y, std::sqrt(0.5f), 1e-5f);
  ui().pointerUp({212, 608});
  frames(1);
  EXPECT_EQ(base.transform().position(), Vec3(540, 300, 0));
  EXPECT_EQ(handle.transform().localPosition(), Vec3(0.0f));
  EXPECT_EQ(stick.direction, Vec3(0.0f));
}

}  // namespace
