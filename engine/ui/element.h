#pragma once
// The rectangle of a UI element: anchors, pivot and size relative to the parent element's rectangle.
//
// The entity's Transform holds the element's position: the local position is the pivot's place in the
// parent's local space (the parent's pivot at the origin), so transform().position() of a UI element is its
// position in canvas pixels (x right, y up). Game code may move elements through the Transform freely; the
// layout only shifts an element when the point its anchors refer to moves (the parent changed size, the
// anchors or the pivot changed), keeping its offset from that point (the anchored position).
#include "engine/core/math.h"
#include "engine/render/screen_draw.h"
#include "engine/scene/component.h"

namespace eng::ui {

class Element final : public ComponentOf<Element> {
 public:
  // Fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right). Equal min and max anchor the
  // element to one point; different ones stretch it with the parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // The point of the element that its position names, as fractions of its own size.
  Vec2 pivot{0.5f};
  // The size beyond the anchors' span: the size itself for point anchors.
  Vec2 sizeDelta{100.0f};

  // --- set-up helpers (each takes effect at once)
  // Anchored to one point of the parent, at an offset from it; a negative size keeps the current one.
  Element& anchor(Vec2 point, Vec2 offset = Vec2(0.0f), Vec2 size = Vec2(-1.0f));
  // Fills the parent, inset by left, bottom, right, top canvas pixels.
  Element& stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  Element& setPivot(Vec2 p);
  Element& setSize(Vec2 size);  // the size now (keeps the anchors)

  // The pivot's offset from the point its anchors name.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // The same for a parent of that size and pivot (layout controllers, which know it already).
  void setAnchoredPosition(Vec2 p, Vec2 parentSize, Vec2 parentPivot);

  // Size in local units (canvas pixels unless an ancestor is scaled).
  Vec2 size() const;
  // The rectangle in the element's own space, the pivot at the origin.
  ScreenRect localRect() const;
  // The axis-aligned bounds in canvas pixels.
  ScreenRect screenRect() const;
  // The canvas point p lies inside the (possibly rotated or scaled) rectangle.
  bool contains(Vec2 p) const;

  // Moves the element to follow its anchors: called by the UI's layout pass, from parents to children.
  void place(Vec2 parentSize, Vec2 parentPivot);
  // Places this element and its ancestors now (for code that reads positions before the next pass).
  void placeUpward();

  void start() override;

  // The frame of an entity's rectangle for its children: an Element's size and pivot, a root canvas's full
  // canvas, or none (a zero-size point).
  static bool frameOf(const Entity& e, Vec2& size, Vec2& pivot);

  // The size and rectangle as of the last layout pass (what the UI draws and hits with, without walking up
  // the tree).
  Vec2 laidOutSize() const { return laidOutSize_; }
  ScreenRect laidOutRect() const { return ScreenRect{-pivot.x * laidOutSize_.x, -pivot.y * laidOutSize_.y, laidOutSize_.x, laidOutSize_.y}; }

 private:
  friend class UiSystem;
  Vec2 referencePoint(Vec2 parentSize, Vec2 parentPivot) const;
  void parentFrame(Vec2& size, Vec2& pivot) const;

  // The reference point the local position was last measured from; until the first placement the local
  // position itself counts as the anchored position.
  Vec2 lastReference_{0.0f};
  bool placed_ = false;
  Vec2 laidOutSize_{0.0f};
};

}  // namespace eng::ui
