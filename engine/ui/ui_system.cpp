/*
 * Runs the UI of one world: layout, drawing, hit testing, and the delivery of pointer, key and
 * text events. input lays out the canvases and then handles the queued events; the render overlay
 * lays out again and draws. Drawing and hit testing share the laid-out rectangles and the order of
 * sortedRoots, but hit testing walks it backwards, so what is drawn last is hit first. pointer_
 * carries a press from handleDown through handleMove to handleUp, and endPress closes it. Keys are
 * offered to the overlay, the focused field, the button highlight and the focused screen, in that
 * order.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_service.h"
#include "engine/render/screen_draw.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

namespace {

// The nearest entity from e upward with an active component implementing H.
template <class H>
bool hasHandler(const Entity& e) {
  for (auto& c : e.components())
    if (componentCast<H>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

template <class H>
Entity* findHandler(Entity* e) {
  for (; e; e = e->parent())
    if (hasHandler<H>(*e)) return e;
  return nullptr;
}

// The element that gets a press (and is compared at release for the click).
Entity* pressHandler(Entity* hit) {
  for (Entity* e = hit; e; e = e->parent())
    if (hasHandler<PointerDownHandler>(*e) || hasHandler<PointerClickHandler>(*e)) return e;
  return nullptr;
}

// Searched apart from the press handler, so both can be found from one hit: a button inside a list
// takes the press while the list takes the drag.
Entity* dragHandler(Entity* hit) {
  for (Entity* e = hit; e; e = e->parent())
    if (hasHandler<BeginDragHandler>(*e) || hasHandler<DragHandler>(*e) || hasHandler<EndDragHandler>(*e)) return e;
  return nullptr;
}

// Calls fn on every active component of e implementing H. A handler may destroy or hide things; the list of
// targets is taken first so that the walk itself stays valid.
template <class H, class F>
void send(Entity* e, F&& fn) {
  if (!e || !e->activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : e->components())
    if (componentCast<H>(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    // Checked just before the call, since an earlier handler in this loop may have destroyed or
    // disabled this one.
    if (c && c->isActiveAndEnabled()) fn(*componentCast<H>(c));
  }
}

// True only with no canvas above it. A nested canvas that sorts by itself is drawn among the roots
// but is still laid out as a child of its parent, so layout must not start from it.
bool isTopLevelCanvas(const Canvas& c) { return !Canvas::parentCanvasOf(c.entity()); }

Placement placementOf(const Element& el) {
  const Transform& t = el.transform();
  ScreenRect local = el.localRect();
  Vec2 center(t.transformPoint(Vec3(local.center(), 0.0f)));
  Vec3 scale = t.lossyScale();
  // The absolute scale keeps the size positive for a mirrored element.
  Vec2 size(local.w * std::fabs(scale.x), local.h * std::fabs(scale.y));
  Vec3 right = t.right();
  Placement p;
  p.rect = ScreenRect::centered(center, size);
  p.rotationDegrees = std::atan2(right.y, right.x) * kRad2Deg;
  return p;
}

// The same from the element's world matrix and its last laid-out rectangle.
Placement placementOf(const Mat4& world, const ScreenRect& local) {
  Vec2 center(world * Vec4(local.center(), 0.0f, 1.0f));
  // The lengths of the first two matrix columns are the scales along the element's own axes,
  // whatever its turn: with a first column of length 2, a width of 100 becomes 200.
  Vec2 size(local.w * glm::length(Vec3(world[0])), local.h * glm::length(Vec3(world[1])));
  Placement p;
  p.rect = ScreenRect::centered(center, size);
  p.rotationDegrees = std::atan2(world[0][1], world[0][0]) * kRad2Deg;
  return p;
}

// The upright box around the four transformed corners. A square of side 100 turned by 45 degrees
// gives a box about 141 wide, so a clip made from it is larger than the turned element itself.
ScreenRect boundsOf(const Mat4& world, const ScreenRect& r) {
  Vec2 lo(1e30f), hi(-1e30f);
  for (Vec2 corner : {r.min(), Vec2(r.x + r.w, r.y), r.max(), Vec2(r.x, r.y + r.h)}) {
    Vec2 q(world * Vec4(corner, 0.0f, 1.0f));
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  return ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Brings the point into the element's own space, so a turned or scaled element is tested by its
// exact rectangle and not by its upright box.
bool insideLocal(const Mat4& world, const ScreenRect& r, Vec2 p) {
  Vec2 local(glm::inverse(world) * Vec4(p, 0.0f, 1.0f));
  return r.contains(local);
}

Mat4 parentWorldOf(const Entity& e) {
  const Transform* parent = e.transform().parent();
  return parent ? parent->localToWorld() : Mat4(1.0f);
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  // Canvases draw in the render service's overlay passes, after the world and before the GUI.
  world.service<RenderService>().addOverlay(RenderService::kCanvasOrder, [this](ScreenDraw& d) {
    // Laid out once more right before drawing, so changes made since input show in the same frame.
    layout();
    draw(d);
  });
}

UiSystem& ui(World& world) { return world.service<UiSystem>(); }
Vec2 pointerPosition(World& world) { return ui(world).pointerPosition(); }

// ---------------------------------------------------------------- registration

void UiSystem::addCanvas(Canvas& c) {
  // Adding a canvas twice does nothing; drawTree relies on this, as it calls here whenever it
  // meets a canvas with its own sorting.
  for (auto& r : canvases_)
    if (r.get() == &c) return;
  canvases_.emplace_back(&c);
}

void UiSystem::removeCanvas(Canvas& c) {
  std::erase_if(canvases_, [&c](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

void UiSystem::addScreen(Screen& s) {
  for (auto& r : screens_)
    if (r.get() == &s) return;
  std::erase_if(screens_, [](const Ref<Screen>& r) { return !r; });
  screens_.emplace_back(&s);
}

// Refills roots_ and returns a reference to it, so a list obtained earlier changes with each call,
// including those made by hit. Lowest sortingOrder comes first; equal orders go by entity serial,
// which keeps the drawing order steady from frame to frame.
const std::vector<Canvas*>& UiSystem::sortedRoots() {
  roots_.clear();
  for (auto& r : canvases_) {
    Canvas* c = r.get();
    if (c && c->isActiveAndEnabled() && c->isRoot()) roots_.push_back(c);
  }
  std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->entity().serial() < b->entity().serial();
  });
  return roots_;
}

// ---------------------------------------------------------------- the parts of an entity

const UiSystem::Parts& UiSystem::partsOf(Entity& e) {
  Parts& p = parts_[e.id().key()];
  // Marks the entry as in use; layout sweeps out entries not asked for in more than 1024 passes.
  p.lastPass = passes_;
  const auto& comps = e.components();
  // The cached raw pointers are good only while the entity has the same components. Ids are
  // compared in order, so an added, removed or replaced component leads to a rebuild before an old
  // pointer is used.
  bool same = p.ids.size() == comps.size();
  for (std::size_t i = 0; same && i < comps.size(); ++i) same = comps[i]->id() == p.ids[i];
  if (same) return p;
  p = Parts{};
  p.lastPass = passes_;
  for (auto& up : comps) {
    Component* c = up.get();
    p.ids.push_back(c->id());
    // Of several elements, canvases, clips or fields on one entity the last one counts, while
    // graphics and controllers are all kept in component order, which is also the order they draw
    // and run in.
    if (auto* x = componentCast<Element>(c)) p.element = x;
    if (auto* x = componentCast<Canvas>(c)) p.canvas = x;
    if (auto* x = componentCast<Clip>(c)) p.clip = x;
    if (auto* x = componentCast<InputField>(c)) p.field = x;
    if (auto* x = componentCast<Graphic>(c)) p.graphics.push_back(x);
    if (auto* x = componentCast<LayoutController>(c)) p.controllers.emplace_back(c, x);
  }
  return p;
}

// ---------------------------------------------------------------- layout

void UiSystem::layout() {
  // Entities gone for a while leave the parts cache.
  if (++passes_ % 1024 == 0)
    std::erase_if(parts_, [this](const auto& kv) { return kv.second.lastPass + 1024 < passes_; });
  // An index stays usable if canvases_ grows while the controllers run; an iterator might not.
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i].get();
    if (!c || !c->entity().activeInHierarchy() || !isTopLevelCanvas(*c)) continue;
    Entity& root = c->entity();
    Vec2 pivot = root.get<Element>() ? root.get<Element>()->pivot : Vec2(0.5f);
    // Places the root so that the canvas starts at the origin: a pivot of (0.5, 0.5) puts it at
    // half the canvas width and height. Its depth is left as it was.
    Vec3 want(pivot * Vec2(kCanvasWidth, kCanvasHeight), root.transform().position().z);
    if (root.transform().position() != want) root.transform().setPosition(want);
    if (auto* el = root.get<Element>()) el->laidOutSize_ = Vec2(kCanvasWidth, kCanvasHeight);
    // The size and pivot passed here are not used, since layoutTree gives a root the full canvas
    // size.
    layoutTree(root, Vec2(0.0f), Vec2(0.5f));
  }
}

// Works from the top down: an element is placed and its size settled before its children, whose
// anchors are fractions of that size. layoutChildren runs before the children are visited, so what
// it sets on them counts in this pass; afterLayout runs once the whole subtree is laid out.
void UiSystem::layoutTree(Entity& e, Vec2 parentSize, Vec2 parentPivot) {
  if (!e.activeInHierarchy()) return;
  const Parts& parts = partsOf(e);
  Element* el = parts.element;
  bool root = parts.canvas && !Canvas::parentCanvasOf(e);
  if (el && !root) el->place(parentSize, parentPivot);
  for (auto& [c, lc] : parts.controllers)
    if (c->enabled()) lc->layoutChildren();
  // A controller may have resized this element (a grid fitting its rows).
  if (el && !root) el->laidOutSize_ = (el->anchorMax - el->anchorMin) * parentSize + el->sizeDelta;
  // An element anchored from 0 to 1 in a parent 400 wide with a sizeDelta of -20 passes on 380. An
  // entity without an element passes on zero, so below it only sizeDelta gives size.
  Vec2 size = root ? Vec2(kCanvasWidth, kCanvasHeight) : el ? el->laidOutSize_ : Vec2(0.0f);
  Vec2 pivot = el ? el->pivot : Vec2(0.5f);
  for (Transform* child : e.transform().children()) layoutTree(child->entity(), size, pivot);
  for (auto& [c, lc] : parts.controllers)
    if (c->enabled()) lc->afterLayout();
}

// ---------------------------------------------------------------- drawing

void UiSystem::draw(ScreenDraw& d) {
  const InputField* focused = focusedField();
  // drawTree may call addCanvas during this loop. That grows canvases_ and leaves roots_ alone, so
  // the walk stays valid and the new canvas joins at the next sort.
  for (Canvas* c : sortedRoots()) drawTree(c->entity(), parentWorldOf(c->entity()), d, focused);
  drawFocus(d);
}

// Draws an entity's own graphics first and then its children in order, so children cover their
// parent and later siblings cover earlier ones. The world matrix is built on the way down, one
// multiplication per entity.
void UiSystem::drawTree(Entity& e, const Mat4& parentWorld, ScreenDraw& d, const InputField* focused) {
  if (!e.activeInHierarchy()) return;
  const Parts& parts = partsOf(e);
  Mat4 world = parentWorld * e.transform().localMatrix();
  Element* el = parts.element;
  bool clip = el && parts.clip && parts.clip->enabled();
  // The clip covers the entity's own graphics, its children and the caret; each push needs the
  // popClip at the end.
  if (clip) d.pushClip(boundsOf(world, el->laidOutRect()));
  if (el && !parts.graphics.empty()) {
    Placement where = placementOf(world, el->laidOutRect());
    where.textScale = textScale;
    for (Graphic* g : parts.graphics)
      if (g->enabled()) g->draw(d, where);
  }
  for (Transform* child : e.transform().children()) {
    Entity& ce = child->entity();
    const Parts& cp = partsOf(ce);
    // Such a canvas starts from its own place among the roots, so clips of its ancestors do not
    // cut it.
    if (cp.canvas && cp.canvas->overrideSorting) {
      // Drawn among the roots by its own order; a canvas made this frame has not registered yet.
      addCanvas(*cp.canvas);
      continue;
    }
    drawTree(ce, world, d, focused);
  }
  // Drawn after the children, so the caret lies over a label that is a child of the field, and
  // still inside the clip.
  if (focused && parts.field == focused) drawCaret(*focused, d);
  if (clip) d.popClip();
}

void UiSystem::drawCaret(const InputField& field, ScreenDraw& d) {
  // Blinks twice a second, on real time so that a paused game still shows where typing goes.
  if (std::fmod(world_.time().unscaledTime, 1.0) >= 0.5) return;
  Text* label = field.textComponent.get();
  if (!label) return;
  auto* el = label->entity().get<Element>();
  if (!el) return;
  ScreenRect r = placementOf(*el).rect;
  // Asks for the size the label really draws at, so the measured width matches the text on screen
  // even when it was enlarged or fitted.
  float size = label->drawnSize(d, r, textScale);
  float w = d.measureText(field.text(), size).x;
  // The caret stands at the end of the text. In a rectangle from x 100 to 400 with text 80 wide,
  // that is 180 for left, 400 for right and 290 for centred text.
  float x = label->alignH == HAlign::Left    ? r.x + w
            : label->alignH == HAlign::Right ? r.x + r.w
                                             : r.center().x + w * 0.5f;
  float cy = r.center().y, half = size * 0.5f;
  d.line(Vec2(x + 3, cy - half), Vec2(x + 3, cy + half), 4.0f, label->color);
}

// ---------------------------------------------------------------- hit testing

Entity* UiSystem::hit(Vec2 p) {
  const auto& roots = sortedRoots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    // A canvas that does not receive the pointer is passed over, so the canvases beneath it can
    // still be hit.
    if (!(*it)->receivesPointer) continue;
    Entity& root = (*it)->entity();
    if (Entity* h = hitTree(root, parentWorldOf(root), p)) return h;
  }
  return nullptr;
}

// The reverse of drawTree: the last child is tried first and the entity itself only after all its
// children. A child outside its parent's rectangle can still be hit, unless an enabled clip here
// rules out the point for the whole subtree.
Entity* UiSystem::hitTree(Entity& e, const Mat4& parentWorld, Vec2 p) {
  if (!e.activeInHierarchy()) return nullptr;
  const Parts& parts = partsOf(e);
  Mat4 world = parentWorld * e.transform().localMatrix();
  Element* el = parts.element;
  if (el && parts.clip && parts.clip->enabled() && !insideLocal(world, el->laidOutRect(), p)) return nullptr;
  const auto& children = e.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Entity& ce = (*it)->entity();
    const Parts& cp = partsOf(ce);
    if (cp.canvas && cp.canvas->overrideSorting) continue;
    if (Entity* h = hitTree(ce, world, p)) return h;
  }
  if (!el) return nullptr;
  // One enabled graphic with raycastTarget is enough. Colour is not looked at, so a transparent
  // one counts too.
  bool target = false;
  for (Graphic* g : parts.graphics) target = target || (g->enabled() && g->raycastTarget);
  return target && insideLocal(world, el->laidOutRect(), p) ? &e : nullptr;
}

// ---------------------------------------------------------------- input

void UiSystem::post(InputEvent e) { queue_.push_back(std::move(e)); }

void UiSystem::input(World&) {
  // Hit tests read the laid-out rectangles, so these must be up to date before the first event is
  // handled.
  layout();
  // Events posted by handlers wait for the next frame.
  std::vector<InputEvent> events;
  events.swap(queue_);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Of a run of moves only the last is kept: move, move, down, move becomes move, down, move. No
    // distance is lost, because handleMove measures from the last handled position, and moves on
    // either side of a press or release stay apart.
    bool mergedMove = events[i].kind == InputEvent::Kind::PointerMove && i + 1 < events.size() &&
                      events[i + 1].kind == InputEvent::Kind::PointerMove;
    if (mergedMove) continue;
    if (kept != i) events[kept] = std::move(events[i]);
    ++kept;
  }
  events.resize(kept);
  // Sees the merged list before any handler has run.
  if (frameInputHook) frameInputHook(events);
  for (const InputEvent& e : events) handle(e);
}

void UiSystem::handle(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::PointerDown: handleDown(e.position); break;
    case K::PointerMove: handleMove(e.position); break;
    case K::PointerUp: handleUp(e.position, false); break;
    // A cancel carries no position, so the last known one is used, and handleUp then makes no
    // extra move.
    case K::PointerCancel: handleUp(pointer_.position, true); break;
    case K::Wheel: handleWheel(e.position, e.wheel); break;
    case K::KeyDown: handleKey(e.key); break;
    case K::Text: handleText(e.text); break;
  }
}

// A snapshot of pointer_ at the time of the call, so position and delta must be updated before it
// is taken.
PointerEvent UiSystem::eventData() const {
  PointerEvent pe;
  pe.position = pointer_.position;
  pe.pressPosition = pointer_.pressPosition;
  pe.delta = pointer_.delta;
  pe.pressed = pointer_.pressTarget.get();
  return pe;
}

void UiSystem::handleDown(Vec2 p) {
  if (pointer_.held) handleUp(pointer_.position, true);  // a lost release: end that press first
  pointer_.delta = p - pointer_.position;
  pointer_.position = p;
  pointer_.pressPosition = p;
  pointer_.held = true;
  pointer_.dragging = false;
  pointer_.upSent = false;
  pointer_.clickEligible = true;
  if (overlay_) {
    overlay_->feed(InputEvent::down(p));
    // The overlay sees each press first. If it wants the pointer, it owns the press until
    // endPress, and the UI's handlers get neither the moves nor the release.
    if (overlay_->wantsPointer(p)) {
      pointer_.overlayOwns = true;
      return;
    }
  }
  pointer_.overlayOwns = false;
  // Using the pointer puts out the highlight that the arrow keys had lit.
  focusedButton_.reset();
  Entity* target = hit(p);
  Entity* press = pressHandler(target);
  pointer_.pressTarget = press;
  pointer_.dragTarget = dragHandler(target);
  // A press anywhere but on the field being typed into ends the typing.
  if (InputField* f = focusedField(); f && &f->entity() != press) f->blur();
  PointerEvent pe = eventData();
  send<PointerDownHandler>(press, [&pe](PointerDownHandler& h) { h.onPointerDown(pe); });
}

void UiSystem::handleMove(Vec2 p) {
  pointer_.delta = p - pointer_.position;
  pointer_.position = p;
  if (overlay_) overlay_->feed(InputEvent::move(p));
  if (!pointer_.held || pointer_.overlayOwns) return;
  Entity* drag = pointer_.dragTarget.get();
  if (!drag) return;
  if (!pointer_.dragging) {
    // Measured from where the press began, so small steps add up: with a threshold of 10, three
    // steps of 4 in one direction start the drag at 12.
    if (glm::length(p - pointer_.pressPosition) < dragThreshold) return;
    pointer_.dragging = true;
    Entity* press = pointer_.pressTarget.get();
    if (press && press != drag) {
      // Another element took the drag (a list scrolled under a button): the press ends without a click.
      PointerEvent pe = eventData();
      send<PointerUpHandler>(press, [&pe](PointerUpHandler& h) { h.onPointerUp(pe); });
      pointer_.upSent = true;
      // Reached only when press and drag targets differ. When one entity handles both, the press
      // stays eligible, and releasing over it still clicks after a drag.
      pointer_.clickEligible = false;
    }
    PointerEvent pe = eventData();
    send<BeginDragHandler>(drag, [&pe](BeginDragHandler& h) { h.onBeginDrag(pe); });
  }
  if (pointer_.delta == Vec2(0.0f)) return;
  PointerEvent pe = eventData();
  // The target is looked up again, because onBeginDrag may have destroyed it.
  send<DragHandler>(pointer_.dragTarget.get(), [&pe](DragHandler& h) { h.onDrag(pe); });
}

void UiSystem::handleUp(Vec2 p, bool cancelled) {
  // A release with no press under way only updates the position and tells the overlay.
  if (!pointer_.held) {
    pointer_.position = p;
    if (overlay_) overlay_->feed(InputEvent::up(p));
    return;
  }
  // Brings the drag to the release point first, so its handlers get the last stretch before the
  // end.
  if (p != pointer_.position) handleMove(p);
  if (overlay_) overlay_->feed(cancelled ? InputEvent::cancel() : InputEvent::up(p));
  if (pointer_.overlayOwns) {
    endPress();
    return;
  }
  PointerEvent pe = eventData();
  Entity* press = pointer_.pressTarget.get();
  if (!pointer_.upSent) send<PointerUpHandler>(press, [&pe](PointerUpHandler& h) { h.onPointerUp(pe); });
  // A click needs the release to lead to the same press handler as the press did. The hit test is
  // made after onPointerUp has run, so it sees what those handlers changed.
  if (!cancelled && pointer_.clickEligible && press && press == pressHandler(hit(p)))
    send<PointerClickHandler>(press, [&pe](PointerClickHandler& h) { h.onPointerClick(pe); });
  if (pointer_.dragging)
    send<EndDragHandler>(pointer_.dragTarget.get(), [&pe](EndDragHandler& h) { h.onEndDrag(pe); });
  // Comes last, because the drag target is still needed for onEndDrag.
  endPress();
}

// Forgets the press without telling any handler; callers send what is due beforehand. upSent and
// clickEligible are left for handleDown to set.
void UiSystem::endPress() {
  pointer_.held = false;
  pointer_.dragging = false;
  pointer_.overlayOwns = false;
  pointer_.pressTarget.reset();
  pointer_.dragTarget.reset();
}

void UiSystem::handleWheel(Vec2 p, Vec2 wheel) {
  pointer_.position = p;
  InputEvent e = InputEvent::scroll(p, wheel);
  if (overlay_) {
    overlay_->feed(e);
    if (overlay_->wantsPointer(p)) return;
  }
  PointerEvent pe = eventData();
  pe.wheel = wheel;
  // The scroll handler is looked for upward from the hit, so a wheel turned over a button in a
  // list reaches the list.
  send<ScrollHandler>(findHandler<ScrollHandler>(hit(p)), [&pe](ScrollHandler& h) { h.onScroll(pe); });
}

void UiSystem::handleKey(Key k) {
  if (overlay_ && overlay_->wantsKeyboard()) {
    overlay_->feed(InputEvent::keyDown(k));
    return;
  }
  // Keys the field does not take, such as the arrows, go on to the highlight and the screen.
  if (InputField* f = focusedField(); f && f->handleKey(k)) return;
  if (buttonFocusOn() && moveFocus(k)) return;
  Screen* s = focusedScreen();
  if (!s) return;
  if (k == Key::Escape && s->onEscape) s->onEscape();
  if (k == Key::Enter && s->onEnter) s->onEnter();
  if (s->onKey) s->onKey(k);
}

void UiSystem::handleText(const std::string& text) {
  if (overlay_ && overlay_->wantsKeyboard()) {
    overlay_->feed(InputEvent::typed(text));
    return;
  }
  // With no field being typed into, the text is dropped.
  if (InputField* f = focusedField()) f->insert(text);
}

// ---------------------------------------------------------------- the focus highlight

namespace {

bool isButton(const Entity& e) {
  for (auto& c : e.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* s = componentCast<Selectable>(c.get())) {
      if (s->interactable) return true;
      // Passes over a selectable that is not interactable, which might otherwise count through the
      // click handler test below. Another component on the same entity can still make it a button.
      continue;
    }
    if (componentCast<PointerClickHandler>(c.get())) return true;
  }
  return false;
}

Vec2 centreOf(const Entity& e) {
  const auto* el = e.get<Element>();
  if (!el) return Vec2(0.0f);
  return Vec2(e.transform().localToWorld() * Vec4(el->laidOutRect().center(), 0.0f, 1.0f));
}

}  // namespace

Entity* UiSystem::focusedButton() const { return focusedButton_.get(); }
void UiSystem::setFocusedButton(Entity* e) { focusedButton_ = e; }

bool UiSystem::buttonFocusOn() const {
  Screen* s = focusedScreen();
  // With no focused screen the highlight still works; arrowsSteer can turn it off in either case.
  if (s && !s->buttonFocus) return false;
  return !(arrowsSteer && arrowsSteer());
}

// A tap at the button's centre would reach it: it is the press handler of what lies on top there.
bool UiSystem::reachable(Entity& e) {
  // The cheap tests come first, as hit sorts the roots and walks the canvases from the top.
  if (!e.activeInHierarchy() || !e.get<Element>() || !isButton(e)) return false;
  return pressHandler(hit(centreOf(e))) == &e;
}

void UiSystem::collectButtons(Entity& e, std::vector<Entity*>& out) {
  if (!e.activeInHierarchy()) return;
  if (isButton(e) && reachable(e)) out.push_back(&e);
  for (Transform* child : e.transform().children()) collectButtons(child->entity(), out);
}

std::vector<Entity*> UiSystem::focusableButtons() {
  std::vector<Entity*> out;
  std::vector<Canvas*> roots = sortedRoots();  // copied: the hit tests below sort the roots again
  for (Canvas* c : roots)
    if (c->receivesPointer) collectButtons(c->entity(), out);
  return out;
}

// Returns true when the key is used up, which keeps it from the focused screen.
bool UiSystem::moveFocus(Key k) {
  if (k != Key::Left && k != Key::Right && k != Key::Up && k != Key::Down && k != Key::Enter) return false;
  Entity* current = focusedButton_.get();
  // A highlighted button that has been hidden, covered or disabled no longer counts, so the next
  // arrow starts over from lastFocus_ and Enter goes to the screen.
  if (current && !reachable(*current)) current = nullptr;
  if (k == Key::Enter) {
    // With nothing lit, Enter is the screen's.
    if (!current) return false;
    pressFocused();
    return true;
  }
  std::vector<Entity*> buttons = focusableButtons();
  if (buttons.empty()) {
    focusedButton_.reset();
    return false;
  }
  Vec2 from = current ? centreOf(*current) : lastFocus_;
  Entity* best = nullptr;
  float bestScore = 1e30f;
  for (Entity* b : buttons) {
    if (b == current) continue;
    Vec2 d = centreOf(*b) - from;
    float score;
    if (!current) {
      score = glm::length(d);  // the first press lights the nearest button
    } else {
      // Only buttons that lie that way; the straight line counts, the sideways distance three times over.
      float along = k == Key::Right ? d.x : k == Key::Left ? -d.x : k == Key::Up ? d.y : -d.y;
      float across = k == Key::Left || k == Key::Right ? std::fabs(d.y) : std::fabs(d.x);
      // Leaves out buttons behind the current one or level with it.
      if (along <= 1.0f) continue;
      // For Right, a button 100 along and 20 across scores 160 and loses to one 150 straight
      // ahead, which scores 150.
      score = along + 3.0f * across;
    }
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  // If nothing lies that way, the highlight stays where it is and the key is still used up.
  if (best) {
    focusedButton_ = best;
    lastFocus_ = centreOf(*best);
  }
  return true;
}

// The same handlers, in the same order, as a press and release on the button's centre.
void UiSystem::pressFocused() {
  Entity* e = focusedButton_.get();
  if (!e) return;
  PointerEvent pe;
  pe.position = pe.pressPosition = centreOf(*e);
  pe.pressed = e;
  // Any of these handlers may destroy the button; the reference then gives null and send does
  // nothing.
  Ref<Entity> keep(e);
  send<PointerDownHandler>(e, [&pe](PointerDownHandler& h) { h.onPointerDown(pe); });
  send<PointerUpHandler>(keep.get(), [&pe](PointerUpHandler& h) { h.onPointerUp(pe); });
  send<PointerClickHandler>(keep.get(), [&pe](PointerClickHandler& h) { h.onPointerClick(pe); });
}

void UiSystem::drawFocus(ScreenDraw& d) {
  Entity* e = focusedButton_.get();
  if (!e || !e->activeInHierarchy()) return;
  const auto* el = e->get<Element>();
  if (!el) return;
  // A negative inset widens the box by 10 pixels on each side, so the rim stands clear of the
  // button.
  ScreenRect r = boundsOf(e->transform().localToWorld(), el->laidOutRect()).inset(-10.0f);
  // A light wash over the button, then a gold rim around it.
  ImageStyle wash;
  wash.color = Color{1.0f, 0.9f, 0.5f, 0.14f};
  d.image(nullptr, r, wash);
  const Color gold = Color::hex(0xFFD35A);
  const float w = 8.0f, h = w * 0.5f;
  // The horizontal lines run half a line width past each end to fill the corners: for a box from x
  // 100 to 300 they go from 96 to 304.
  d.line({r.x - h, r.y}, {r.x + r.w + h, r.y}, w, gold);
  d.line({r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, w, gold);
  d.line({r.x + r.w + h, r.y + r.h}, {r.x - h, r.y + r.h}, w, gold);
  d.line({r.x, r.y + r.h}, {r.x, r.y}, w, gold);
}

// ---------------------------------------------------------------- focus

InputField* UiSystem::focusedField() const {
  InputField* f = focusedField_.get();
  // A field that is hidden or disabled does not count as focused, even while the reference is
  // still held.
  return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UiSystem::setFocusedField(InputField* field) {
  InputField* old = focusedField_.get();
  if (old == field) return;
  focusedField_ = field;
  // Called only when typing starts or ends. Going straight from one field to another leaves text
  // input on.
  if (textInputHook && (old == nullptr) != (field == nullptr)) textInputHook(field != nullptr);
}

Screen* UiSystem::focusedScreen() const {
  Screen* best = nullptr;
  for (auto& r : screens_) {
    Screen* s = r.get();
    // When the screen with the highest serial is hidden, the keys fall to the next highest one
    // still active.
    if (s && s->isActiveAndEnabled() && (!best || s->focusSerial() > best->focusSerial())) best = s;
  }
  return best;
}

// Drops what belonged to the old scene. The press ends without events, text input is turned off
// through the hook, and the cached parts go because they hold raw component pointers. lastFocus_
// returns to the middle, so the first arrow key lights the button nearest the centre.
void UiSystem::sceneUnloaded(World&) {
  endPress();
  focusedButton_.reset();
  lastFocus_ = Vec2(kCanvasWidth * 0.5f, kCanvasHeight * 0.5f);
  setFocusedField(nullptr);
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  std::erase_if(screens_, [](const Ref<Screen>& r) { return !r; });
  parts_.clear();
}

}  // namespace eng::ui
