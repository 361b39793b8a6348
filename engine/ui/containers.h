#pragma once
// Containers for bags and long lists: a clip rectangle, a grid that places its children in cells, and a
// scroll view that moves its content with drags and the mouse wheel.
#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/events.h"
#include "engine/scene/component.h"

namespace eng::ui {

// Implemented by components that arrange elements during the layout pass.
class LayoutController {
 public:
  virtual void layoutChildren() {}  // before the children are placed
  virtual void afterLayout() {}     // after the whole subtree is placed

 protected:
  ~LayoutController() = default;
};

// Nothing of the subtree draws or takes the pointer outside this element's rectangle.
class Clip final : public ComponentOf<Clip> {};

// Places the active child elements in rows of cells, left to right and top to bottom, from the top-left
// corner. With fitHeight the grid's own height follows its rows (a scroll view's content).
class Grid final : public ComponentOf<Grid>, public LayoutController {
 public:
  Vec2 cellSize{200.0f};
  Vec2 spacing{20.0f};
  Vec4 padding{0.0f};  // left, bottom, right, top
  int columns = 0;     // 0: as many as fit the width
  bool fitHeight = true;

  int columnCount() const;
  void layoutChildren() override;
};

// Drags (and the mouse wheel) move `content` inside this element, along the allowed axes, never further than
// to show its edges. The content is usually a Grid anchored to the top of this element; put a Clip here too.
class ScrollView final : public ComponentOf<ScrollView>,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler,
                         public LayoutController {
 public:
  Ref<Entity> content;
  bool horizontal = false;
  bool vertical = true;
  float wheelStep = 120.0f;  // canvas pixels per wheel notch

  // Keeps the content within its limits (done after every layout pass).
  void clampContent();
  // 0 at the top, 1 at the bottom (vertical), or -1 when everything fits.
  float verticalPosition() const;

  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void onScroll(const PointerEvent& e) override;
  void afterLayout() override { clampContent(); }

 private:
  Vec2 moveBy(Vec2 delta);
  Vec2 dragStartPointer_{0.0f};
  Vec3 dragStartContent_{0.0f};
};

}  // namespace eng::ui
