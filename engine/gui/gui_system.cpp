/*
 * Drives the immediate-mode GUI: an overlay callback registered with the render service runs a
 * pass, which opens a backend frame, calls onGUI() on the active components and closes the frame.
 * The backend is made on first use, and until then input is dropped and nothing is claimed. Input
 * positions are flipped from the canvas's y axis to the GUI's on the way in.
 */
#include <cassert>

#include "engine/gui/gui.h"
#include "engine/render/render_service.h"
#include "engine/render/screen_draw.h"
#include "engine/scene/world.h"

namespace eng::gui {

Vec2 toGui(Vec2 canvas) { return Vec2(canvas.x, kCanvasHeight - canvas.y); }

GuiSystem::GuiSystem(World& world) : world_(world) {
  ui::ui(world).setOverlay(this);
  world.service<RenderService>().addOverlay(RenderService::kGuiOrder, [this](ScreenDraw&) { runPass(); });
}

GuiSystem& use(World& world) { return world.service<GuiSystem>(); }

Gui& gui(World& world) {
  GuiSystem& g = use(world);
  assert(g.inPass() && "gui(): only inside onGUI()");
  return g.backend();
}

GuiBackend& GuiSystem::backend() {
  if (!backend_) backend_ = makeImGuiBackend(world_);
  return *backend_;
}

void GuiSystem::runPass() {
  GuiBackend& b = backend();
  // Real time: the console keeps working while the game is paused.
  double now = world_.time().unscaledTime;
  float dt = lastPass_ < 0 ? 1.0f / 60.0f : float(now - lastPass_);
  lastPass_ = now;
  // The first pass (lastPass_ still negative) counts as 1/60 s, and so does one where the clock
  // has not moved.
  b.newFrame(dt > 0 ? dt : 1.0f / 60.0f);
  inPass_ = true;
  world_.forEachActiveComponent([](Component& c) { c.onGUI(); });
  inPass_ = false;
  b.endFrame();
}

bool GuiSystem::wantsPointer(Vec2 canvasPos) const { return backend_ && backend_->wantsPointer(toGui(canvasPos)); }
bool GuiSystem::wantsKeyboard() const { return backend_ && backend_->wantsKeyboard(); }

void GuiSystem::feed(const ui::InputEvent& e) {
  if (!backend_) return;  // nothing drawn yet: nothing to take input
  ui::InputEvent g = e;
  g.position = toGui(e.position);
  backend_->feed(g);
}

}  // namespace eng::gui
