#include "engine/render/render_service.h"
#include "engine/platform/quality.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
// The service's own blit: hands each effect's material to the backend's post pass.
class BackendBlit final : public ImageBlit {
 public:
  explicit BackendBlit(RenderBackend& b) : backend_(b) {}
  void blit(const Material& material) override { backend_.screenEffect(material); }

 private:
  RenderBackend& backend_;
};
}  // namespace

RenderService::RenderService(World& world) : world_(world) {}

int RenderService::addOverlay(int order, OverlayPass pass) {
  int token = nextToken_++;
  // Inserted after every pass of the same order, so equal orders keep the order they were added in.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const Overlay& ov) { return o < ov.order; });
  overlays_.insert(at, Overlay{order, token, std::move(pass)});
  return token;
}

void RenderService::removeOverlay(int token) {
  std::erase_if(overlays_, [token](const Overlay& o) { return o.token == token; });
}

CanvasViewport RenderService::viewport() const { return backend_ ? backend_->viewport() : CanvasViewport{}; }

void RenderService::render(World&) {
  if (!backend_) return;
  // One walk over the scene finds both the world camera (the active one of lowest depth; without one only
  // the overlays draw, over black) and what it is to draw.
  Camera* camera = nullptr;
  queue_.clear();
  world_.forEachActiveComponent([this, &camera](Component& c) {
    if (auto* r = componentCast<Renderer>(&c)) {
      if (r->visible) queue_.push_back(r);
    } else if (auto* cam = componentCast<Camera>(&c)) {
      if (!camera || cam->depth < camera->depth) camera = cam;
    }
  });
  backend_->beginFrame(camera ? camera->background : Color::hex(0x000000));
  lastRenderers_ = 0;
  if (camera) {
    drawWorld(*camera);
    const auto* quality = world_.findService<platform::Quality>();
    if (postEffects && (!quality || quality->level().postEffects)) runEffects(*camera);
  }
  // A pass may add or remove passes; run over a snapshot of the tokens so that is safe.
  std::vector<int> tokens;
  tokens.reserve(overlays_.size());
  for (auto& o : overlays_) tokens.push_back(o.token);
  for (int token : tokens) {
    auto it = std::find_if(overlays_.begin(), overlays_.end(), [token](const Overlay& o) { return o.token == token; });
    if (it != overlays_.end()) {
      OverlayPass pass = it->pass;
      backend_->flush();
      pass(backend_->screen());
    }
  }
  backend_->endFrame();
}

void RenderService::drawWorld(Camera& camera) {
  CameraView view;
  Vec3 p = camera.transform().position();
  view.center = {p.x, p.y};
  view.orthographicSize = camera.orthographicSize;
  view.background = camera.background;
  RenderContext& ctx = backend_->world(view);

  // Components come in creation order; a stable sort keeps it among equal sorting orders.
  std::stable_sort(queue_.begin(), queue_.end(),
                   [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
  for (Renderer* r : queue_) r->draw(ctx);
  lastRenderers_ = static_cast<int>(queue_.size());
}

void RenderService::runEffects(Camera& camera) {
  BackendBlit blit(*backend_);
  for (auto& up : camera.entity().components()) {
    auto* fx = componentCast<ImageEffect>(up.get());
    if (fx && fx->started() && fx->isActiveAndEnabled()) fx->onRenderImage(blit);
  }
}

}  // namespace eng
