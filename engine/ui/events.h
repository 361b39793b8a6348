#pragma once
// What reaches the UI: platform-neutral input events (the SDL bridge, tests and the autoplay bot all make
// these) and the handler interfaces that UI components implement to receive pointer events.
#include <string>

#include "engine/core/math.h"

namespace eng {
class Entity;
}

namespace eng::ui {

enum class Key { None, Escape, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Digit1, Digit2, Digit3 };

// One input event. Positions are canvas pixels (x right, y up, 0..1080 x 0..1920); a pointer outside the
// canvas area (the letterbox bars) still has a position, it just hits nothing.
struct InputEvent {
  enum class Kind {
    PointerDown,    // the primary pointer (left mouse button or first finger) goes down at position
    PointerMove,    // the primary pointer is now at position (pressed or hovering)
    PointerUp,      // the primary pointer is released at position
    PointerCancel,  // the press ends without a click (touch cancelled, focus lost): up and drag end only
    Wheel,          // a mouse wheel turned by wheel (x right, y up) with the pointer at position
    KeyDown,        // key
    Text,           // text typed or pasted (UTF-8)
  };
  Kind kind = Kind::PointerMove;
  Vec2 position{0.0f};
  Vec2 wheel{0.0f};
  Key key = Key::None;
  std::string text;

  static InputEvent make(Kind k) {
    InputEvent e;
    e.kind = k;
    return e;
  }
  static InputEvent at(Kind k, Vec2 p) {
    InputEvent e = make(k);
    e.position = p;
    return e;
  }
  static InputEvent down(Vec2 p) { return at(Kind::PointerDown, p); }
  static InputEvent move(Vec2 p) { return at(Kind::PointerMove, p); }
  static InputEvent up(Vec2 p) { return at(Kind::PointerUp, p); }
  static InputEvent cancel() { return make(Kind::PointerCancel); }
  static InputEvent scroll(Vec2 p, Vec2 w) {
    InputEvent e = at(Kind::Wheel, p);
    e.wheel = w;
    return e;
  }
  static InputEvent keyDown(Key k) {
    InputEvent e = make(Kind::KeyDown);
    e.key = k;
    return e;
  }
  static InputEvent typed(std::string utf8) {
    InputEvent e = make(Kind::Text);
    e.text = std::move(utf8);
    return e;
  }
};

// What a pointer handler is told. `position` equals the pointer's current position at the moment of the
// call (ui::pointerPosition(world) reads the same value).
struct PointerEvent {
  Vec2 position{0.0f};
  Vec2 pressPosition{0.0f};  // where the press began
  Vec2 delta{0.0f};          // movement since the previous pointer event
  Vec2 wheel{0.0f};          // for onScroll
  Entity* pressed = nullptr;  // the element that received the press, if any
};

// A component receives an event when it implements the interface, is active and enabled, and sits on the
// element under the pointer or on its nearest ancestor that implements that interface.
//
// Order for one press: onPointerDown; then, once the pointer has moved past the drag threshold, onBeginDrag
// and onDrag for that move and every later one; at release onPointerUp, onPointerClick (only when released
// over the element that got the press and no other element took the drag), onEndDrag.
class PointerDownHandler {
 public:
  virtual void onPointerDown(const PointerEvent& e) = 0;

 protected:
  ~PointerDownHandler() = default;
};

class PointerUpHandler {
 public:
  virtual void onPointerUp(const PointerEvent& e) = 0;

 protected:
  ~PointerUpHandler() = default;
};

class PointerClickHandler {
 public:
  virtual void onPointerClick(const PointerEvent& e) = 0;

 protected:
  ~PointerClickHandler() = default;
};

class BeginDragHandler {
 public:
  virtual void onBeginDrag(const PointerEvent& e) = 0;

 protected:
  ~BeginDragHandler() = default;
};

class DragHandler {
 public:
  virtual void onDrag(const PointerEvent& e) = 0;

 protected:
  ~DragHandler() = default;
};

class EndDragHandler {
 public:
  virtual void onEndDrag(const PointerEvent& e) = 0;

 protected:
  ~EndDragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void onScroll(const PointerEvent& e) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace eng::ui
