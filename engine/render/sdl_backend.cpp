/*
 * Sets up an SDL renderer for a window or for an offscreen surface and runs each frame through one
 * SdlDraw, which does both world and canvas drawing. beginFrame must come first: it fixes the
 * viewport and the pixel target that the later calls rely on. Drawing may be held back in SdlDraw,
 * so reading or presenting the frame flushes it first. The functions at the end let other code
 * reach the window and renderer through the World.
 */
#include "engine/render/sdl_backend.h"


#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/png.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_draw.h"
#include "engine/scene/world.h"

namespace eng {

// Takes ownership of the renderer and the surface, but not of the window, which the destructor
// leaves alone. The viewport is worked out here too, so viewport() already fits the output before
// the first beginFrame.
SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, bool software, Log& log)
    : window_(window), renderer_(renderer), surface_(surface), software_(software) {
  draw_ = std::make_unique<SdlDraw>(renderer, log, software);
  refreshViewport();
}

SdlBackend::~SdlBackend() {
  draw_.reset();  // its textures go before their renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // Freed after the renderer, which draws into this surface for as long as it exists.
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlBackend> SdlBackend::forWindow(SDL_Window* window, Log& log, bool preferSoftware, std::string* why,
                                                  bool vsync) {
  SDL_Renderer* r = nullptr;
  if (!preferSoftware)
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  bool software = false;
  // Reached both when software was preferred and when the hardware attempt failed, so one fallback
  // serves both cases.
  if (!r) {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    software = true;
  }
  if (!r) {
    if (why) *why = std::string("cannot draw to the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  // The flag SDL reports can turn software on but never off. The result matters beyond the log:
  // SdlDraw uses atlases and batching only when it is false.
  if (SDL_GetRendererInfo(r, &info) == 0) software = software || (info.flags & SDL_RENDERER_SOFTWARE);
  log.info(std::string("render: ") + (info.name ? info.name : "?") + (software ? " (software)" : "") +
           (info.flags & SDL_RENDERER_PRESENTVSYNC ? ", vsync" : ", no vsync"));
  return std::unique_ptr<SdlBackend>(new SdlBackend(window, r, nullptr, software, log));
}

std::unique_ptr<SdlBackend> SdlBackend::offscreen(int width, int height, Log& log, std::string* why) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    if (why) *why = std::string("cannot make an offscreen surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    if (why) *why = std::string("cannot make the software renderer: ") + SDL_GetError();
    // No backend exists yet to own the surface, so it is freed here, after the error text has been
    // copied.
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(nullptr, r, s, true, log));
}

// Output pixels and window units can differ on a high-density display, for example 1080 pixels
// across a window 540 units wide. Offscreen there is no window, so both sizes are the output's.
void SdlBackend::refreshViewport() {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  int ww = ow, wh = oh;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  viewport_ = CanvasViewport::fit(ow, oh, ww, wh);
}

void SdlBackend::beginFrame(Color background) {
  refreshViewport();
  // The software renderer draws into the offscreen surface, or into the window's.
  SDL_Surface* target = nullptr;
  if (software_) target = surface_ ? surface_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Pixels are written directly only if the surface has exactly the renderer's output size;
  // otherwise null makes SdlDraw go through SDL calls. This must precede its beginFrame, which
  // already clears through the target.
  draw_->setSoftTarget(target && target->w == ow && target->h == oh ? target : nullptr);
  draw_->beginFrame(viewport_, background);
}

RenderContext& SdlBackend::world(const CameraView& view) {
  // Needs this frame's viewport: an area 1920 pixels high showing 10 world units gives 192 pixels
  // per unit.
  draw_->setCamera(view);
  return *draw_;
}

void SdlBackend::screenEffect(const Material& material) { draw_->screenEffect(material); }

ScreenDraw& SdlBackend::screen() { return *draw_; }

void SdlBackend::flush() { draw_->flush(); }

void SdlBackend::endFrame() { draw_->endFrame(); }

std::size_t SdlBackend::releaseUnused() { return draw_->releaseUnused(); }

// Fills in only what it can find out; the other fields of out keep the values they came with.
void SdlBackend::describe(platform::GraphicsInfo& out) const {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) out.device = info.name;
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && window_) out.api = driver;
  else if (surface_) out.api = "offscreen surface";
  // The GL strings exist only where the renderer made a GL context and it is current.
  if (SDL_GL_GetCurrentContext()) {
    using GetString = const unsigned char* (*)(unsigned);
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kVendor = 0x1F00, kRenderer = 0x1F01;  // GL_VENDOR, GL_RENDERER
    if (glGetString) {
      if (const unsigned char* v = glGetString(kVendor)) out.vendor = reinterpret_cast<const char*>(v);
      if (const unsigned char* r = glGetString(kRenderer)) out.glRenderer = reinterpret_cast<const char*>(r);
    }
  }
}

void SdlBackend::prewarmArt() { draw_->prewarm(); }

SDL_Surface* SdlBackend::readPixels() const {
  // Without this, quads still gathered in the batch would be absent from the picture.
  draw_->flush();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool SdlBackend::savePng(const std::string& path, std::string* why) const {
  SDL_Surface* s = readPixels();
  if (!s) {
    if (why) *why = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // The pitch goes along because a surface's rows may be longer than width times four bytes.
  bool ok = writePng(path, static_cast<const std::uint8_t*>(s->pixels), s->w, s->h, s->pitch, why);
  SDL_FreeSurface(s);
  return ok;
}

void SdlBackend::present() {
  draw_->flush();
  if (window_) SDL_RenderPresent(renderer_);
}

namespace {
// A World without a render service, with no backend, or with a backend of another type gives null
// in each case, since dynamic_cast passes a null pointer through.
SdlBackend* sdlOf(World& world) {
  auto* rs = world.findService<RenderService>();
  return rs ? dynamic_cast<SdlBackend*>(rs->backend()) : nullptr;
}
}  // namespace

SDL_Window* sdlWindow(World& world) {
  SdlBackend* b = sdlOf(world);
  return b ? b->window() : nullptr;
}

SDL_Renderer* sdlRenderer(World& world) {
  SdlBackend* b = sdlOf(world);
  return b ? b->renderer() : nullptr;
}

}  // namespace eng
