#pragma once
// The SDL drawing core behind SdlBackend: the generated-art textures, world drawing through the camera and
// screen drawing on the canvas. Part of the SDL bridge.
//
// Everything is drawn as textured rectangles (turned and mirrored as needed) with uniform colour. The software
// renderer copies them through SDL_RenderCopyEx (several times faster than it fills triangles); a hardware
// renderer keeps the art in atlas pages and gathers consecutive rectangles of one page into one
// SDL_RenderGeometry call. Every renderer gives them the same pixels with nearest sampling.
#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/art.h"
#include "engine/render/backend.h"
#include "engine/render/quad_batch.h"
#include "engine/render/sdl_text.h"
#include "engine/render/soft_blit.h"
#include "engine/render/texture_atlas.h"

namespace eng {

class Log;

class SdlDraw final : public RenderContext, public ScreenDraw {
 public:
  // With `software`, every texture keeps a copy of its texels for copies written straight into the
  // software renderer's surface (setSoftTarget).
  SdlDraw(SDL_Renderer* renderer, Log& log, bool software = false);
  ~SdlDraw() override;

  // The surface the software renderer draws into (its whole output), null for none: copies SDL would make
  // there the slow way are written straight into it, with the same pixels.
  void setSoftTarget(SDL_Surface* target) { softTarget_ = keepSoft_ ? target : nullptr; }
  void beginFrame(const CanvasViewport& viewport, Color background);
  void setCamera(const CameraView& view);
  void screenEffect(const Material& material);
  // Sends everything queued to the device (before reading pixels or presenting).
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

  // Drops what can be made again on use: text lines not drawn lately, the turned copies of sprites and their
  // sources. Returns the bytes freed (textures counted at 4 bytes a texel).
  std::size_t releaseUnused();

  // On an OpenGL renderer, what is gathered goes to the device every `quads` rectangles (0: only when the
  // frame is shown), so a GL that draws on threads of its own starts on the first part of the frame while
  // the rest is gathered. The same commands in the same order: the same picture.
  void handOverEvery(int quads) { handOverEvery_ = quads; }

  // Counters of the current frame, for benchmarks.
  int quadsThisFrame() const { return quads_; }
  // Calls that reached the renderer: one a rectangle for the software renderer, one a run of rectangles on
  // the same atlas page for a hardware one.
  int drawCallsThisFrame() const { return batch_ ? batch_->drawCalls() + directCalls_ : quads_; }
  // Output pixels covered by this frame's rectangles and full-area passes (a hardware renderer's fill, what
  // a software GL spends most of its time on), the clear included.
  double filledThisFrame() const { return filled_; }

 private:
  // What a texture can be drawn as. The software renderer copies a plain rectangle far faster than a
  // mirrored one, so mirrored art gets textures of its own; the white ones are the hit-flash silhouettes.
  enum Variant { kPlain, kMirrored, kWhite, kWhiteMirrored, kVariants };
  struct Texture {
    std::vector<DevicePicture> levels[kVariants];  // mip chains, level 0 the painted size; 1..3 made on first use
    std::vector<Vec2> sizes;
    art::ArtInfo info;
    std::string key;
    bool generated = true;  // painted from the art (so variants can be painted too)
  };
  Texture& texture(SpriteRef sprite);
  Texture& textureFor(const std::string& key, bool logMissing);
  // A texture of our own drawing, painted on first use only. One sampled linearly gets textures of its own
  // (atlas pages are sampled nearest).
  Texture& internal(const std::string& name, art::Image (*paint)(), SDL_ScaleMode scale = SDL_ScaleModeNearest);
  Texture make(std::string key, const art::Image& base, const art::ArtInfo& info,
               SDL_ScaleMode scale = SDL_ScaleModeNearest);
  // On the device: into `atlas` when there is one and the picture fits, else a texture of its own sampled
  // with `scale`. A texture's scale mode is set only here, as it is made: SDL's OpenGL renderer binds the
  // texture to set it without telling its own state cache, so draws already queued could then read the
  // wrong texture.
  DevicePicture upload(const art::Image& img, TextureAtlas* atlas, SDL_ScaleMode scale = SDL_ScaleModeNearest);
  void destroy(const DevicePicture& pic);
  int pickLevel(const Texture& t, float drawnPixelsWide) const;
  // The level of a variant, made on first use; null when the texture has no such variant.
  DevicePicture variant(Texture& t, int level, Variant v);
  // A whole sprite turned by step / kTurnSteps of a full turn, clockwise on screen, made on first use (null
  // past the cache's limit). The software renderer turns a picture on every copy, slowly; a turned copy made
  // once draws as fast as an upright one, and every renderer draws the same turned pixels.
  struct Turned {
    DevicePicture tex;
    Vec2 size;  // texels
  };
  static constexpr int kTurnSteps = 64;
  const Turned* turned(Texture& t, int level, Variant v, int step);

  // One rectangle of `src` texels (all of tex when null), centred at `center` in output pixels, `size` big,
  // turned `angle` degrees clockwise on screen after mirroring. A null texture draws a plain colour.
  void copy(const DevicePicture& pic, const SDL_Rect* src, Vec2 center, Vec2 size, float angle, bool flipH, bool flipV,
            SDL_Color c, SDL_BlendMode blend);
  // A texel rectangle of a mip level from fractions of the texture (u right, v down).
  static SDL_Rect texels(Vec2 levelSize, Vec2 uvLo, Vec2 uvHi);
  void setClip(const ScreenRect* canvasRect);

  Vec2 worldToOut(Vec2 w) const;
  Vec2 canvasToOut(Vec2 c) const { return viewport_.canvasToOutput(c); }
  bool offscreen(Vec2 center, Vec2 size) const;
  // The part [localLo, localHi] (fractions of the sprite, centre 0) of a sprite placed by model, showing the
  // texture's part [uvLo, uvHi].
  // With mirrorArt the part shows the mirrored art (uv then read in the mirrored picture).
  void spritePart(Texture& t, const Mat4& model, Vec2 size, Color color, const Material& material, Vec2 localLo,
                  Vec2 localHi, Vec2 uvLo, Vec2 uvHi, bool mirrorArt = false);
  void textLine(const SdlText::Line& l, Vec2 topLeftOut, Color color, Color rimColor, bool shadow,
                Color shadowColor, float shadowPx);
  void radialFill(const DevicePicture& pic, const Vec2 corners[4], float amount, bool reverse, SDL_Color c,
                  SDL_BlendMode blend, bool flip);

  // The screen grade drawn in software: the tint (MOD fill) and lift (ADD fill) colours when given, the
  // vignette's alpha (0: none).
  void softScreenEffect(const SDL_FRect& area, const SDL_Color* tint, const SDL_Color* lift, Uint8 vignette);

  SDL_Renderer* renderer_;
  Log& log_;
  SdlText text_;
  CanvasViewport viewport_;
  CameraView camera_;
  float ppu_ = 1.0f;  // output pixels per world unit
  std::unordered_map<std::string, std::unique_ptr<Texture>> byKey_;
  std::unordered_map<const Sprite*, Texture*> bySprite_;
  std::unordered_set<std::string> missingLogged_;
  std::map<std::tuple<const Texture*, int, int, int>, Turned> turned_;
  std::map<std::tuple<const Texture*, int, int>, art::Image> levelImages_;  // sources of turned copies
  std::vector<ScreenRect> clips_;

  // A hardware renderer's art: atlas pages (turned copies on pages of their own, which releaseUnused
  // empties) and the batch of rectangles not drawn yet. All null for the software renderer.
  std::unique_ptr<TextureAtlas> atlas_, turnedAtlas_;
  std::unique_ptr<QuadBatch> batch_;
  int directCalls_ = 0;  // draw calls made around the batch (fills, fans)
  double filled_ = 0;
  void (*glFlush_)() = nullptr;  // the GL context's glFlush, when SDL draws through OpenGL
  int handOverEvery_ = 0, sinceHandOver_ = 0;
  // A hardware renderer's screen grade: the tint and the vignette as one picture of the area's size,
  // multiplied in one pass (made again when the size or the grade changes).
  struct PostGrade {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    SDL_Color tint{};
    Uint8 vignette = 0;
  };
  PostGrade postGrade_;
  void multiplyGrade(const SDL_FRect& area, SDL_Color tint, Uint8 vignette);
  DevicePicture white_;  // plain colours are a white texture tinted
  bool keepSoft_ = false;
  SDL_Surface* softTarget_ = nullptr;
  SDL_Rect softClip_{0, 0, 0, 0};  // the clip within the target
  SoftTexels soft_;
  SoftCanvas canvas_;  // straight copies queued until SDL draws next
  SoftLut grade_;      // the tint and lift as one table, for the colours below
  bool gradeTint_ = false, gradeLift_ = false;
  SDL_Color gradeColours_[2]{};
  SoftImage vignetteSoft_;  // the vignette stretched to the area's size
  // Draws the queued straight copies and the gathered rectangles: before SDL draws, reads or presents, and
  // before a texture goes.
  void drawQueued() {
    canvas_.draw();
    if (batch_) batch_->flush();
  }
  int quads_ = 0;
};

}  // namespace eng
