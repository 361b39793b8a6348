#pragma once
// The SDL bridge: the one engine/render header that includes SDL. The app makes the backend; the GUI pass
// reaches the window and renderer through sdlWindow()/sdlRenderer().
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/backend.h"

namespace eng {

class Log;
class World;
class SdlDraw;

class SdlBackend final : public RenderBackend {
 public:
  // A window's renderer: the hardware one when it can be made, the software renderer otherwise (or always,
  // with preferSoftware). Null with *why set when neither works. Without vsync, present() shows the frame
  // at once instead of at the display's next refresh.
  static std::unique_ptr<SdlBackend> forWindow(SDL_Window* window, Log& log, bool preferSoftware,
                                               std::string* why, bool vsync = true);
  // The software renderer on a surface of w x h pixels: no display, no SDL_Init needed (screenshots, tests,
  // benchmarks).
  static std::unique_ptr<SdlBackend> offscreen(int width, int height, Log& log, std::string* why);
  ~SdlBackend() override;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }

  // RenderBackend
  void beginFrame(Color background) override;
  CanvasViewport viewport() const override { return viewport_; }
  RenderContext& world(const CameraView& view) override;
  void screenEffect(const Material& material) override;
  ScreenDraw& screen() override;
  void flush() override;
  void endFrame() override;
  std::size_t releaseUnused() override;
  void describe(platform::GraphicsInfo& out) const override;
  void* nativeWindow() const override { return window_; }

  // The current frame's pixels as an RGBA surface (caller frees), before present(). Null on failure.
  SDL_Surface* readPixels() const;
  // Writes the current frame to a PNG; false with *why set on failure (the file is left untouched).
  bool savePng(const std::string& path, std::string* why) const;
  // Shows the frame in the window (nothing for an offscreen backend).
  void present();

  // Makes every sprite's texture now instead of on first use (the start-up cost, paid once).
  void prewarmArt();
  // Draw sprites through their generated textures; exposed for tools that list them.
  SdlDraw& draw() { return *draw_; }

 private:
  SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, bool software, Log& log);
  void refreshViewport();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target, owned
  bool software_ = false;
  CanvasViewport viewport_;
  std::unique_ptr<SdlDraw> draw_;
};

// The SDL window and renderer of the world's render service; null when it draws through no SDL backend
// (headless). For the GUI pass, which draws with its own SDL renderer backend.
SDL_Window* sdlWindow(World& world);
SDL_Renderer* sdlRenderer(World& world);

}  // namespace eng
