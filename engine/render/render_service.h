#pragma once
#include <functional>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/camera.h"
#include "engine/scene/service.h"

namespace eng {

// The World's render phase. Each frame with rendering on and a backend attached:
//   1 the world camera clears its 9:16 area to its background
//   2 every visible Renderer, by sortingOrder, then creation order
//   3 the camera's image effects (the post pass; skipped when post effects are off)
//   4 the overlay passes by order: UI canvases, then the GUI pass
// With no backend (headless) the phase does nothing at all.
class RenderService final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::render;
  // Overlay orders of the engine's own layers; anything else may slot in between.
  static constexpr int kCanvasOrder = 100;
  static constexpr int kGuiOrder = 200;
  using OverlayPass = std::function<void(ScreenDraw&)>;

  explicit RenderService(World& world);

  // The backend is owned by the app (or a test) and must outlive its use; null detaches it.
  void setBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* backend() const { return backend_; }

  // Passes drawn after the world, lowest order first; equal orders in the order they were added.
  // Returns a token for removeOverlay.
  int addOverlay(int order, OverlayPass pass);
  void removeOverlay(int token);

  // The canvas's place in the window, for converting pointer positions. Without a backend: the reference
  // canvas itself (window units = canvas pixels, y flipped).
  CanvasViewport viewport() const;

  // Full-screen effects cost a pass over every pixel; the lowest graphics quality turns them off.
  bool postEffects = true;

  // What the last frame drew (renderers asked to draw, overlay passes run).
  int lastRendererCount() const { return lastRenderers_; }

  void render(World& world) override;

 private:
  struct Overlay {
    int order;
    int token;
    OverlayPass pass;
  };
  void drawWorld(Camera& camera);  // draws queue_, which render() has just filled
  void runEffects(Camera& camera);

  World& world_;
  RenderBackend* backend_ = nullptr;
  std::vector<Overlay> overlays_;
  int nextToken_ = 1;
  int lastRenderers_ = 0;
  std::vector<Renderer*> queue_;  // kept between frames so a steady frame does not allocate
};

}  // namespace eng
