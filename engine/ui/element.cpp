/*
 * Turns anchors, pivot and sizeDelta into a size and a Transform position. The anchors name a
 * reference point in the parent's space, and lastReference_ remembers the one the local position
 * was measured from, so that place() can shift an element by just the change. Placement has to run
 * from parents to children; placeUpward() does so for a single chain of ancestors. size() works
 * from the current fields by walking up the tree, while laidOutSize_ holds the result of the last
 * place().
 */
#include "engine/ui/element.h"

#include <cmath>
#include <vector>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

namespace {
constexpr Vec2 kCanvasSize{kCanvasWidth, kCanvasHeight};

// overrideSorting is not considered: a nested canvas that sorts on its own is still sized and
// placed by its anchors.
bool isRootCanvas(const Entity& e) {
  auto* c = e.get<Canvas>();
  return c && !Canvas::parentCanvasOf(e);
}

void setLocalXY(Transform& t, Vec2 xy) {
  Vec3 p = t.localPosition();
  if (p.x != xy.x || p.y != xy.y) t.setLocalPosition(Vec3(xy, p.z));
}
}  // namespace

// Returns false for an entity without a rectangle. Its zero size puts the children's reference
// point at its origin whatever their anchors are.
bool Element::frameOf(const Entity& e, Vec2& size, Vec2& pivot) {
  if (isRootCanvas(e)) {
    size = kCanvasSize;
    auto* el = e.get<Element>();
    pivot = el ? el->pivot : Vec2(0.5f);
    return true;
  }
  if (auto* el = e.get<Element>()) {
    size = el->size();
    pivot = el->pivot;
    return true;
  }
  size = Vec2(0.0f);
  pivot = Vec2(0.5f);
  return false;
}

void Element::parentFrame(Vec2& size, Vec2& pivot) const {
  Entity* parent = entity().parent();
  if (parent) {
    frameOf(*parent, size, pivot);
    return;
  }
  size = Vec2(0.0f);
  pivot = Vec2(0.5f);
}

// Recurses through the parents until a root canvas or an entity without a rectangle. In a parent
// 1080 wide, anchors 0 to 1 with a sizeDelta of -40 give 1040.
Vec2 Element::size() const {
  if (isRootCanvas(entity())) return kCanvasSize;
  Vec2 ps, pp;
  parentFrame(ps, pp);
  return (anchorMax - anchorMin) * ps + sizeDelta;
}

Vec2 Element::referencePoint(Vec2 parentSize, Vec2 parentPivot) const {
  // The anchors' corners in the parent's local space, whose origin is the parent's pivot.
  Vec2 parentMin = -parentPivot * parentSize;
  // For a parent 1080 wide with pivot 0.5, anchors 0 and 1 lie at -540 and 540; a pivot of 0.25
  // then refers to -270.
  Vec2 lo = parentMin + anchorMin * parentSize;
  Vec2 hi = parentMin + anchorMax * parentSize;
  return lo + (hi - lo) * pivot;
}

// The first placement takes the local position as an offset and adds the whole reference point.
// Later ones add only its change: when the reference goes from 100 to 150, an element at 130 moves
// to 180 and stays 30 away. The new reference must be stored each time, or the same shift would be
// applied again.
void Element::place(Vec2 parentSize, Vec2 parentPivot) {
  Vec2 ref = referencePoint(parentSize, parentPivot);
  Transform& t = transform();
  Vec3 local = t.localPosition();
  if (!placed_) {
    setLocalXY(t, Vec2(local) + ref);
  } else if (ref != lastReference_) {
    setLocalXY(t, Vec2(local) + (ref - lastReference_));
  }
  lastReference_ = ref;
  placed_ = true;
  laidOutSize_ = (anchorMax - anchorMin) * parentSize + sizeDelta;
}

void Element::placeUpward() {
  // Ancestors first, so each is measured against a placed parent.
  std::vector<Entity*> chain;
  for (Entity* e = &entity(); e; e = e->parent()) chain.push_back(e);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Entity& e = **it;
    if (isRootCanvas(e)) {
      // Puts the canvas's lower left corner at the world origin, so that world positions are
      // canvas pixels: a centre pivot goes to (540, 960). The canvas's own anchors play no part.
      Vec2 pv = e.get<Element>() ? e.get<Element>()->pivot : Vec2(0.5f);
      Vec3 want(pv * kCanvasSize, e.transform().position().z);
      if (e.transform().position() != want) e.transform().setPosition(want);
      continue;
    }
    if (auto* el = e.get<Element>()) {
      Vec2 ps, pp;
      el->parentFrame(ps, pp);
      el->place(ps, pp);
    }
  }
}

void Element::start() { placeUpward(); }

// Measured from the last stored reference, so changed anchors do not count until the element is
// placed again.
Vec2 Element::anchoredPosition() const {
  Vec2 local(transform().localPosition());
  return placed_ ? local - lastReference_ : local;
}

void Element::setAnchoredPosition(Vec2 p) {
  Vec2 ps, pp;
  parentFrame(ps, pp);
  setAnchoredPosition(p, ps, pp);
}

// Uses the anchors and pivot as they are now, so set those first. Marking the element placed keeps
// the next place() from adding the reference a second time; laidOutSize_ stays as it was until
// then.
void Element::setAnchoredPosition(Vec2 p, Vec2 parentSize, Vec2 parentPivot) {
  Vec2 ref = referencePoint(parentSize, parentPivot);
  setLocalXY(transform(), ref + p);
  lastReference_ = ref;
  placed_ = true;
}

Element& Element::anchor(Vec2 point, Vec2 offset, Vec2 sz) {
  anchorMin = anchorMax = point;
  if (sz.x >= 0 && sz.y >= 0) sizeDelta = sz;
  setAnchoredPosition(offset);
  return *this;
}

// The pivot is kept, so uneven insets need an offset: left 100 and right 20 with pivot 0.5 give 50
// - 10 = 40. In a parent 1080 wide the rectangle runs from 100 to 1060, and its centre 580 is 40
// past the parent's 540.
Element& Element::stretch(float left, float bottom, float right, float top) {
  Vec2 keepPivot = pivot;
  anchorMin = Vec2(0.0f);
  anchorMax = Vec2(1.0f);
  sizeDelta = Vec2(-(left + right), -(bottom + top));
  // The pivot's place inside the inset rectangle, measured from the pivot's place in the full one.
  Vec2 offset(left * (1 - keepPivot.x) - right * keepPivot.x, bottom * (1 - keepPivot.y) - top * keepPivot.y);
  setAnchoredPosition(offset);
  return *this;
}

// Keeps the anchored position, not the rectangle: with point anchors, going from pivot 0.5 to 0
// moves an element 100 wide 50 to the right.
Element& Element::setPivot(Vec2 p) {
  Vec2 anchored = anchoredPosition();
  pivot = p;
  setAnchoredPosition(anchored);
  return *this;
}

Element& Element::setSize(Vec2 want) {
  Vec2 ps, pp;
  parentFrame(ps, pp);
  // Solves size() for sizeDelta against the parent's present size; a stretched element still
  // changes with its parent afterwards.
  sizeDelta = want - (anchorMax - anchorMin) * ps;
  return *this;
}

ScreenRect Element::localRect() const {
  Vec2 s = size();
  return ScreenRect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

ScreenRect Element::screenRect() const {
  ScreenRect r = localRect();
  const Transform& t = transform();
  Vec2 lo(1e30f), hi(-1e30f);
  // Rotation can make any corner the outermost, so all four are transformed; a square of side 100
  // turned by 45 degrees has bounds about 141 wide.
  for (Vec2 corner : {r.min(), Vec2(r.x + r.w, r.y), r.max(), Vec2(r.x, r.y + r.h)}) {
    Vec2 p(t.transformPoint(Vec3(corner, 0.0f)));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Takes the point into local space instead of testing screenRect(), whose bounds include empty
// corners when the element is rotated.
bool Element::contains(Vec2 p) const {
  Vec2 local(transform().inverseTransformPoint(Vec3(p, 0.0f)));
  return localRect().contains(local);
}

}  // namespace eng::ui
