#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/events.h"

namespace game {

// The floating joystick. The base jumps under the finger where a drag begins; the handle follows the
// finger within 60 units of the base; b is the unit direction from base to handle, zero when not held.
struct YaoGan : eng::ComponentOf<YaoGan>,
                eng::ui::BeginDragHandler,
                eng::ui::DragHandler,
                eng::ui::EndDragHandler {
  eng::Ref<eng::Entity> a;  // handle, a child of the base
  eng::Ref<eng::Entity> c;  // base
  eng::Vec3 b{0.0f};
  eng::Vec3 d{0.0f};
  // A fixed joystick keeps its base where it rests; the handle still follows the finger.
  bool fixed = false;

  static constexpr float kRadius = 60;

  void start() override;
  // Drag events of the touch area, with the primary pointer's current screen position.
  void beginDrag(eng::Vec2 pointer);
  void drag(eng::Vec2 pointer);
  void endDrag();

  void onBeginDrag(const eng::ui::PointerEvent& e) override { beginDrag(e.position); }
  void onDrag(const eng::ui::PointerEvent& e) override { drag(e.position); }
  void onEndDrag(const eng::ui::PointerEvent&) override { endDrag(); }
};

// A panel slid up and down by dragging, pulled back to local y 750 and -700 at the next frame.
struct drag : eng::ComponentOf<drag>, eng::ui::BeginDragHandler, eng::ui::DragHandler, eng::ui::EndDragHandler {
  float pos = 0;
  void beginDrag(eng::Vec2 pointer);
  void dragMove(eng::Vec2 pointer);
  void endDrag() {}
  void update() override;

  void onBeginDrag(const eng::ui::PointerEvent& e) override { beginDrag(e.position); }
  void onDrag(const eng::ui::PointerEvent& e) override { dragMove(e.position); }
  void onEndDrag(const eng::ui::PointerEvent&) override { endDrag(); }
};

}  // namespace game
