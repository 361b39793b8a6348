#include "engine/ui/containers.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/entity.h"
#include "engine/ui/element.h"

namespace eng::ui {

// ---------------------------------------------------------------- grid

int Grid::columnCount() const {
  if (columns > 0) return columns;
  auto* el = entity().get<Element>();
  if (!el) return 1;
  float width = (el->laidOutSize().x > 0 ? el->laidOutSize().x : el->size().x) - padding.x - padding.z;
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
}

void Grid::layoutChildren() {
  auto* el = entity().get<Element>();
  if (!el) return;
  std::vector<Element*> cells;
  for (Transform* child : transform().children()) {
    Entity& ce = child->entity();
    if (!ce.activeSelf()) continue;
    if (auto* cel = ce.get<Element>()) cells.push_back(cel);
  }
  int cols = columnCount();
  int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
  // The pass has just placed the grid, so its laid-out size is current.
  Vec2 size = el->laidOutSize();
  if (fitHeight && el->anchorMin.y == el->anchorMax.y) {
    float h = padding.y + padding.w + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    size.y += h - el->sizeDelta.y;
    el->sizeDelta.y = h;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    Element& c = *cells[i];
    c.anchorMin = c.anchorMax = Vec2(0.0f, 1.0f);
    c.pivot = Vec2(0.0f, 1.0f);
    c.sizeDelta = cellSize;
    c.setAnchoredPosition(Vec2(padding.x + col * (cellSize.x + spacing.x), -(padding.w + row * (cellSize.y + spacing.y))),
                          size, el->pivot);
  }
}

// ---------------------------------------------------------------- scroll view

namespace {
// The content's rectangle in this element's local space (the content is a direct child).
bool contentRect(const ScrollView& sv, ScreenRect& view, ScreenRect& content, Transform*& ct) {
  auto* vel = sv.entity().get<Element>();
  Entity* c = sv.content.get();
  auto* cel = c ? c->get<Element>() : nullptr;
  if (!vel || !cel) return false;
  view = vel->localRect();
  content = cel->localRect();
  Vec3 lp = c->transform().localPosition();
  content.x += lp.x;
  content.y += lp.y;
  ct = &c->transform();
  return true;
}

// How far content must move along one axis to stay within view: aligned to the view's start edge (top, or
// left) when it is smaller, never leaving a gap at either edge when it is larger.
float correction(float viewLo, float viewHi, float lo, float hi, bool startIsHigh) {
  if (hi - lo <= viewHi - viewLo) return startIsHigh ? viewHi - hi : viewLo - lo;
  if (hi < viewHi) return viewHi - hi;
  if (lo > viewLo) return viewLo - lo;
  return 0.0f;
}
}  // namespace

void ScrollView::clampContent() {
  ScreenRect v, c;
  Transform* ct = nullptr;
  if (!contentRect(*this, v, c, ct)) return;
  Vec3 d(0.0f);
  if (vertical) d.y = correction(v.y, v.y + v.h, c.y, c.y + c.h, true);
  if (horizontal) d.x = correction(v.x, v.x + v.w, c.x, c.x + c.w, false);
  if (d != Vec3(0.0f)) ct->setLocalPosition(ct->localPosition() + d);
}

float ScrollView::verticalPosition() const {
  ScreenRect v, c;
  Transform* ct = nullptr;
  if (!contentRect(*this, v, c, ct) || c.h <= v.h) return -1.0f;
  return std::clamp(((v.y + v.h) - (c.y + c.h)) / (v.h - c.h), 0.0f, 1.0f);
}

Vec2 ScrollView::moveBy(Vec2 delta) {
  Entity* c = content.get();
  if (!c) return Vec2(0.0f);
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Transform& ct = c->transform();
  ct.setLocalPosition(ct.localPosition() + Vec3(delta, 0.0f));
  clampContent();
  return delta;
}

void ScrollView::onBeginDrag(const PointerEvent& e) {
  // From the press, so that the content stays under the finger once the drag threshold is passed.
  dragStartPointer_ = e.pressPosition;
  if (Entity* c = content.get()) dragStartContent_ = c->transform().localPosition();
}

void ScrollView::onDrag(const PointerEvent& e) {
  Entity* c = content.get();
  if (!c) return;
  // Pointer movement in this element's units, so a scaled parent does not change the feel.
  Vec3 s = transform().lossyScale();
  Vec2 moved = (e.position - dragStartPointer_) / Vec2(s.x == 0 ? 1 : s.x, s.y == 0 ? 1 : s.y);
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  c->transform().setLocalPosition(dragStartContent_ + Vec3(moved, 0.0f));
  clampContent();
}

void ScrollView::onEndDrag(const PointerEvent&) { clampContent(); }

void ScrollView::onScroll(const PointerEvent& e) {
  // The wheel turned up shows what lies above: the content moves down.
  if (vertical)
    moveBy(Vec2(0.0f, -e.wheel.y * wheelStep));
  else
    moveBy(Vec2(e.wheel.y * wheelStep, 0.0f));
}

}  // namespace eng::ui
