#pragma once
// The few functions a drawing backend provides to the render service. The SDL backend (sdl_backend.h) draws
// into a window or an offscreen surface; NullBackend draws nothing and counts what it was asked to draw.
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/platform/system_info.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_draw.h"

namespace eng {

// What the world camera sees: a 9:16 box of world units centred on `center`, 2 x orthographicSize tall.
struct CameraView {
  Vec2 center{0.0f};
  float orthographicSize = 8.0f;
  Color background = Color::hex(0x10121C);

  float height() const { return 2.0f * orthographicSize; }
  float width() const { return height() * kCanvasWidth / kCanvasHeight; }
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Starts a frame: the whole output black, the canvas area cleared to `background`.
  virtual void beginFrame(Color background) = 0;
  // The canvas area of the current output (valid after beginFrame; before it, the last frame's).
  virtual CanvasViewport viewport() const = 0;
  // World drawing through this camera until the next call.
  virtual RenderContext& world(const CameraView& view) = 0;
  // The camera's after-render pass: the picture drawn so far, passed through the material's screen effect.
  virtual void screenEffect(const Material& material) = 0;
  virtual ScreenDraw& screen() = 0;
  // Sends everything queued to the device: the render service calls it before each overlay pass, so a pass
  // that draws straight to SDL (the GUI) lands on top of what came before.
  virtual void flush() {}
  // Gives back cached drawing resources that nothing uses now (they are made again when next drawn);
  // returns the bytes freed.
  virtual std::size_t releaseUnused() { return 0; }
  // The drawing device as the platform reports it; left as it is (n/a) where there is none.
  virtual void describe(platform::GraphicsInfo&) const {}
  // The platform window drawn into (an SDL_Window), or null: for the screen's figures and full screen.
  virtual void* nativeWindow() const { return nullptr; }
  virtual void endFrame() = 0;
};

// Draws nothing; counts the calls so tests can see what a frame would have drawn.
class NullRenderContext final : public RenderContext {
 public:
  void drawSprite(SpriteRef sprite, const Mat4& model, Vec2 size, Color color, const Material& material) override;
  void drawLine(Vec3 a, Vec3 b, float width, Color color, const Material& material) override;
  void drawTexturedLine(SpriteRef sprite, Vec3 a, Vec3 b, float width, Color color,
                        const Material& material) override;
  void drawTiled(SpriteRef sprite, const Mat4& model, Vec2 size, Vec2 tile, Color color,
                 const Material& material) override;
  void drawText(std::string_view utf8, const Mat4& model, const WorldTextStyle& style) override;

  int sprites = 0, lines = 0, texts = 0;
  std::vector<SpriteRef> spriteOrder;  // the sprites in the order they were drawn
};

class NullBackend final : public RenderBackend {
 public:
  void beginFrame(Color background) override;
  CanvasViewport viewport() const override { return {}; }
  RenderContext& world(const CameraView& view) override;
  void screenEffect(const Material& material) override;
  ScreenDraw& screen() override { return screen_; }
  void endFrame() override { ++framesEnded; }

  NullRenderContext& context() { return world_; }
  NullScreenDraw& screenCalls() { return screen_; }
  int frames = 0, framesEnded = 0, screenEffects = 0;
  CameraView lastView;
  Color lastBackground;

 private:
  NullRenderContext world_;
  NullScreenDraw screen_;
};

}  // namespace eng
