#pragma once
// A headless World with one canvas, and helpers to build elements and drive the pointer.
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/events.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "support/fixture.h"

namespace uitest {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;

// Writes every pointer event it gets into a journal, with the pointer position read from the UI at that
// moment (what a drag handler such as the joystick reads).
struct Recorder : eng::ComponentOf<Recorder>,
                  eng::ui::PointerDownHandler,
                  eng::ui::PointerUpHandler,
                  eng::ui::PointerClickHandler,
                  eng::ui::BeginDragHandler,
                  eng::ui::DragHandler,
                  eng::ui::EndDragHandler {
  std::vector<std::string>* journal = nullptr;
  std::vector<Vec2>* positions = nullptr;
  std::string label;
  void note(const char* what) {
    if (journal) journal->push_back(label + "." + what);
    if (positions) positions->push_back(eng::ui::pointerPosition(world()));
  }
  void onPointerDown(const eng::ui::PointerEvent&) override { note("down"); }
  void onPointerUp(const eng::ui::PointerEvent&) override { note("up"); }
  void onPointerClick(const eng::ui::PointerEvent&) override { note("click"); }
  void onBeginDrag(const eng::ui::PointerEvent&) override { note("begin"); }
  void onDrag(const eng::ui::PointerEvent&) override { note("drag"); }
  void onEndDrag(const eng::ui::PointerEvent&) override { note("end"); }
};

// Only clicks.
struct ClickCounter : eng::ComponentOf<ClickCounter>, eng::ui::PointerClickHandler {
  int clicks = 0;
  void onPointerClick(const eng::ui::PointerEvent&) override { ++clicks; }
};

class UiTest : public test::WorldTest {
 protected:
  UiTest() {
    canvasEntity = &world.create("Canvas");
    canvas = &canvasEntity->add<eng::ui::Canvas>();
    canvasEntity->add<eng::ui::Element>();
  }

  eng::ui::UiSystem& ui() { return eng::ui::ui(world); }

  // An element with an image, centred at `center` (canvas pixels) when its parent is the canvas.
  Entity& box(const std::string& name, Vec2 center, Vec2 size, Entity* parent = nullptr) {
    Entity& e = world.create(name, parent ? parent : canvasEntity);
    auto& el = e.add<eng::ui::Element>();
    // On the canvas, measured from its bottom-left corner; inside another element, from that one's centre.
    el.anchor(parent ? Vec2(0.5f) : Vec2(0.0f), center, size);
    e.add<eng::ui::Image>();
    return e;
  }

  Recorder& record(Entity& e, const std::string& label) {
    auto& r = e.add<Recorder>();
    r.journal = &journal;
    r.positions = &positions;
    r.label = label;
    return r;
  }

  void tap(Vec2 p) {
    ui().pointerDown(p);
    ui().pointerUp(p);
    frames(1);
  }
  // Press at a, move in `steps` even steps to b (a frame each), release at b.
  void drag(Vec2 a, Vec2 b, int steps = 4) {
    ui().pointerDown(a);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      ui().pointerMove(a + (b - a) * (float(i) / steps));
      frames(1);
    }
    ui().pointerUp(b);
    frames(1);
  }

  Entity* canvasEntity = nullptr;
  eng::ui::Canvas* canvas = nullptr;
  std::vector<std::string> journal;
  std::vector<Vec2> positions;
};

}  // namespace uitest
