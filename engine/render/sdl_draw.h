#pragma once
// The SDL drawing core behind SdlBackend: the generated-art textures, batching of textured triangles, world
// drawing through the camera and screen drawing on the canvas. Part of the SDL bridge.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/art.h"
#include "engine/render/backend.h"
#include "engine/render/sdl_text.h"

namespace eng {

class Log;

class SdlDraw final : public RenderContext, public ScreenDraw {
 public:
  SdlDraw(SDL_Renderer* renderer, Log& log);
  ~SdlDraw() override;

  void beginFrame(const CanvasViewport& viewport, Color background);
  void setCamera(const CameraView& view);
  void screenEffect(const Material& material);
  // Sends everything batched so far to SDL (before reading pixels or presenting).
  void flush();
  void endFrame();
  void prewarm();
  SdlText& text() { return text_; }

  // RenderContext (world units through the camera)
  void drawSprite(SpriteRef sprite, const Mat4& model, Vec2 size, Color color, const Material& material) override;
  void drawLine(Vec3 a, Vec3 b, float width, Color color, const Material& material) override;
  void drawTexturedLine(SpriteRef sprite, Vec3 a, Vec3 b, float width, Color color,
                        const Material& material) override;
  void drawText(std::string_view utf8, const Mat4& model, const WorldTextStyle& style) override;
  // Only the tiles the camera sees are drawn.
  void drawTiled(SpriteRef sprite, const Mat4& model, Vec2 size, Vec2 tile, Color color,
                 const Material& material) override;

  // ScreenDraw (canvas pixels)
  void image(const Sprite* sprite, const ScreenRect& rect, const ImageStyle& style = {}) override;
  void nineSlice(const Sprite* sprite, const ScreenRect& rect, float border, const ImageStyle& style = {}) override;
  void panel(const ScreenRect& rect, const PanelStyle& style = {}) override;
  void text(std::string_view utf8, const ScreenRect& rect, const TextStyle& style = {}) override;
  Vec2 measureText(std::string_view utf8, float size) override;
  void line(Vec2 a, Vec2 b, float width, Color color) override;
  void pushClip(const ScreenRect& rect) override;
  void popClip() override;

  // Counters of the current frame, for benchmarks.
  int quadsThisFrame() const { return quads_; }

 private:
  struct Texture {
    std::vector<SDL_Texture*> levels;  // mip chain, level 0 the painted size
    std::vector<SDL_Texture*> white;   // the silhouettes, made on first hit flash
    std::vector<Vec2> sizes;
    art::ArtInfo info;
    std::string key;
  };
  Texture& texture(SpriteRef sprite);
  Texture& textureFor(const std::string& key, bool logMissing);
  Texture& internal(const std::string& name, art::Image image);
  Texture make(std::string key, const art::Image& base, const art::ArtInfo& info);
  int pickLevel(const Texture& t, float drawnPixelsWide) const;
  SDL_Texture* whiteLevel(Texture& t, int level);

  // Batching: consecutive triangles that share texture and blend go to SDL in one call.
  void push(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* v, int n, const int* idx, int m);
  void quad(SDL_Texture* tex, SDL_BlendMode blend, const Vec2 p[4], const Vec2 uv[4], SDL_Color c);
  void quadColors(SDL_Texture* tex, SDL_BlendMode blend, const Vec2 p[4], const Vec2 uv[4], const SDL_Color c[4]);
  void setClip(const ScreenRect* canvasRect);

  Vec2 worldToOut(Vec2 w) const;
  Vec2 canvasToOut(Vec2 c) const { return viewport_.canvasToOutput(c); }
  bool offscreen(const Vec2 p[4]) const;
  void spriteQuad(Texture& t, const Mat4& model, Vec2 size, Color color, const Material& material, Vec2 uvLo,
                  Vec2 uvHi, Vec2 localLo, Vec2 localHi);
  void textLine(const SdlText::Line& l, Vec2 topLeftOut, Color color, Color rimColor, bool shadow,
                Color shadowColor, float shadowPx);
  void radialFill(SDL_Texture* tex, const Vec2 corners[4], float amount, bool reverse, SDL_Color c,
                  SDL_BlendMode blend, bool flip);

  SDL_Renderer* renderer_;
  Log& log_;
  SdlText text_;
  CanvasViewport viewport_;
  CameraView camera_;
  float ppu_ = 1.0f;  // output pixels per world unit
  std::unordered_map<std::string, std::unique_ptr<Texture>> byKey_;
  std::unordered_map<const Sprite*, Texture*> bySprite_;
  std::unordered_set<std::string> missingLogged_;
  std::vector<ScreenRect> clips_;

  std::vector<SDL_Vertex> verts_;
  std::vector<int> idx_;
  SDL_Texture* batchTex_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  int quads_ = 0;
};

}  // namespace eng
