// The SDL drawing core: textures of the generated art, batching, and world drawing through the camera.
// Screen (canvas) drawing is in sdl_screen.cpp.
#include "engine/render/sdl_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace eng {

namespace {
constexpr int kMaxLevels = 6;
constexpr int kSmallestLevel = 8;  // pixels; smaller mips are not worth a texture
constexpr int kMissingSize = 64;

SDL_Color toSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Texture* upload(SDL_Renderer* r, const art::Image& img) {
  std::vector<std::uint8_t> bytes = img.rgba8();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), img.w, img.h, 32, img.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Nearest sampling on every renderer: the software one can do no other, and the mip levels keep it clean.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  }
  return t;
}

SDL_BlendMode blendOf(const Material& m) {
  return m.kind() == ShaderKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log), text_(renderer, log) {
  verts_.reserve(4096);
  idx_.reserve(6144);
}

SdlDraw::~SdlDraw() {
  for (auto& [k, t] : byKey_) {
    for (SDL_Texture* x : t->levels) SDL_DestroyTexture(x);
    for (SDL_Texture* x : t->white)
      if (x) SDL_DestroyTexture(x);
  }
}

// ---------------------------------------------------------------- textures

SdlDraw::Texture SdlDraw::make(std::string key, const art::Image& base, const art::ArtInfo& info) {
  Texture t;
  t.key = std::move(key);
  t.info = info;
  art::Image level = base;
  for (int i = 0; i < kMaxLevels; ++i) {
    t.levels.push_back(upload(renderer_, level));
    t.sizes.emplace_back(static_cast<float>(level.w), static_cast<float>(level.h));
    if (std::min(level.w, level.h) / 2 < kSmallestLevel) break;
    level = level.half();
  }
  t.white.assign(t.levels.size(), nullptr);
  return t;
}

SdlDraw::Texture& SdlDraw::textureFor(const std::string& key, bool logMissing) {
  if (auto it = byKey_.find(key); it != byKey_.end()) return *it->second;
  const art::ArtInfo* info = art::find(key);
  std::unique_ptr<Texture> t;
  if (info) {
    t = std::make_unique<Texture>(make(key, art::paint(key), *info));
  } else {
    if (logMissing && missingLogged_.insert(key).second)
      log_.error("ASSET: no art for sprite key \"" + key + "\"; drawing the missing mark");
    art::ArtInfo mi{kMissingSize, kMissingSize, Vec2(1.0f), 0};
    t = std::make_unique<Texture>(make(key, art::paintMissing(kMissingSize), mi));
    t->white.clear();  // no flash for the mark
  }
  Texture& ref = *t;
  byKey_[key] = std::move(t);
  return ref;
}

SdlDraw::Texture& SdlDraw::internal(const std::string& name, art::Image image) {
  if (auto it = byKey_.find(name); it != byKey_.end()) return *it->second;
  art::ArtInfo info{image.w, image.h, Vec2(1.0f), image.w / 2 - 1};
  auto t = std::make_unique<Texture>(make(name, image, info));
  t->white.clear();
  Texture& ref = *t;
  byKey_[name] = std::move(t);
  return ref;
}

SdlDraw::Texture& SdlDraw::texture(SpriteRef sprite) {
  if (auto it = bySprite_.find(sprite); it != bySprite_.end()) return *it->second;
  Texture& t = textureFor(sprite->key, true);
  bySprite_[sprite] = &t;
  return t;
}

int SdlDraw::pickLevel(const Texture& t, float drawnPixelsWide) const {
  // The smallest level still about as wide as the picture on screen: nearest sampling then stays clean.
  int best = 0;
  for (int i = 0; i < static_cast<int>(t.sizes.size()); ++i)
    if (t.sizes[i].x * 1.25f >= drawnPixelsWide) best = i;
  return best;
}

SDL_Texture* SdlDraw::whiteLevel(Texture& t, int level) {
  if (t.white.empty()) return nullptr;
  if (!t.white[level]) {
    // Painted again on the first flash: keeping every image around would cost far more memory.
    art::Image img = art::paint(t.key).silhouette();
    for (int i = 0; i < static_cast<int>(t.white.size()); ++i) {
      if (!t.white[i]) t.white[i] = upload(renderer_, img);
      if (i + 1 < static_cast<int>(t.white.size())) img = img.half();
    }
  }
  return t.white[level];
}

void SdlDraw::prewarm() {
  for (const std::string& key : art::keys()) textureFor(key, false);
}

// ---------------------------------------------------------------- batching

void SdlDraw::push(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* v, int n, const int* idx, int m) {
  if ((tex != batchTex_ || blend != batchBlend_) && !verts_.empty()) flush();
  batchTex_ = tex;
  batchBlend_ = blend;
  int base = static_cast<int>(verts_.size());
  verts_.insert(verts_.end(), v, v + n);
  for (int i = 0; i < m; ++i) idx_.push_back(base + idx[i]);
}

void SdlDraw::flush() {
  if (verts_.empty()) return;
  if (batchTex_)
    SDL_SetTextureBlendMode(batchTex_, batchBlend_);
  else
    SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
  SDL_RenderGeometry(renderer_, batchTex_, verts_.data(), static_cast<int>(verts_.size()), idx_.data(),
                     static_cast<int>(idx_.size()));
  verts_.clear();
  idx_.clear();
}

void SdlDraw::quadColors(SDL_Texture* tex, SDL_BlendMode blend, const Vec2 p[4], const Vec2 uv[4], const SDL_Color c[4]) {
  static constexpr int kIdx[6] = {0, 1, 2, 2, 3, 0};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{SDL_FPoint{p[i].x, p[i].y}, c[i], SDL_FPoint{uv[i].x, uv[i].y}};
  push(tex, blend, v, 4, kIdx, 6);
  ++quads_;
}

void SdlDraw::quad(SDL_Texture* tex, SDL_BlendMode blend, const Vec2 p[4], const Vec2 uv[4], SDL_Color c) {
  SDL_Color cs[4] = {c, c, c, c};
  quadColors(tex, blend, p, uv, cs);
}

// ---------------------------------------------------------------- frame

void SdlDraw::beginFrame(const CanvasViewport& viewport, Color background) {
  viewport_ = viewport;
  quads_ = 0;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Color bg = toSdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_FRect area{viewport.areaX, viewport.areaY, viewport.areaW, viewport.areaH};
  SDL_RenderFillRectF(renderer_, &area);
  setClip(nullptr);
}

void SdlDraw::setCamera(const CameraView& view) {
  camera_ = view;
  ppu_ = viewport_.areaH / std::max(view.height(), 1e-4f);
}

void SdlDraw::endFrame() {
  flush();
  text_.endFrame();
}

void SdlDraw::setClip(const ScreenRect* canvasRect) {
  flush();
  ScreenRect r{0, 0, kCanvasWidth, kCanvasHeight};
  if (canvasRect) r = *canvasRect;
  Vec2 tl = canvasToOut({r.x, r.y + r.h}), br = canvasToOut({r.x + r.w, r.y});
  float ax0 = viewport_.areaX, ay0 = viewport_.areaY, ax1 = ax0 + viewport_.areaW, ay1 = ay0 + viewport_.areaH;
  int x0 = static_cast<int>(std::lround(std::clamp(tl.x, ax0, ax1)));
  int y0 = static_cast<int>(std::lround(std::clamp(tl.y, ay0, ay1)));
  int x1 = static_cast<int>(std::lround(std::clamp(br.x, ax0, ax1)));
  int y1 = static_cast<int>(std::lround(std::clamp(br.y, ay0, ay1)));
  SDL_Rect clip{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  // SDL reads an empty clip rectangle as "no clipping"; a one-pixel one outside the area clips everything.
  if (clip.w == 0 || clip.h == 0) clip = SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &clip);
}

// ---------------------------------------------------------------- world drawing

Vec2 SdlDraw::worldToOut(Vec2 w) const {
  float left = camera_.center.x - camera_.width() * 0.5f, top = camera_.center.y + camera_.height() * 0.5f;
  return {viewport_.areaX + (w.x - left) * ppu_, viewport_.areaY + (top - w.y) * ppu_};
}

bool SdlDraw::offscreen(const Vec2 p[4]) const {
  float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
  float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
  return x1 < viewport_.areaX || y1 < viewport_.areaY || x0 > viewport_.areaX + viewport_.areaW ||
         y0 > viewport_.areaY + viewport_.areaH;
}

void SdlDraw::spriteQuad(Texture& t, const Mat4& model, Vec2 size, Color color, const Material& material, Vec2 uvLo,
                         Vec2 uvHi, Vec2 localLo, Vec2 localHi) {
  Vec2 local[4] = {{localLo.x, localLo.y}, {localHi.x, localLo.y}, {localHi.x, localHi.y}, {localLo.x, localHi.y}};
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    Vec4 w = model * Vec4(local[i].x * size.x, local[i].y * size.y, 0.0f, 1.0f);
    p[i] = worldToOut({w.x, w.y});
  }
  if (offscreen(p)) return;
  Vec2 uv[4] = {{uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}, {uvLo.x, uvLo.y}};
  float fullWidth = glm::length(Vec2(model[0])) * std::abs(size.x) * ppu_;
  int level = pickLevel(t, fullWidth);
  quad(t.levels[level], blendOf(material), p, uv, toSdl(color));
  if (material.kind() == ShaderKind::Int) {
    float k = std::clamp(material.getFloat("_int", 0.0f), 0.0f, 1.0f);
    if (k > 0.0f)
      if (SDL_Texture* white = whiteLevel(t, level)) quad(white, SDL_BLENDMODE_BLEND, p, uv, toSdl(Color{1, 1, 1, k * color.a}));
  }
}

void SdlDraw::drawSprite(SpriteRef sprite, const Mat4& model, Vec2 size, Color color, const Material& material) {
  if (!sprite) return;
  Texture& t = texture(sprite);
  if (material.kind() == ShaderKind::Cull) {
    // "_cull" keeps the left part: a bar filled to that fraction, its right end cut straight.
    float f = std::clamp(material.getFloat("_cull", 1.0f), 0.0f, 1.0f);
    if (f <= 0.0f) return;
    spriteQuad(t, model, size, color, material, {0, 0}, {f, 1}, {-0.5f, -0.5f}, {-0.5f + f, 0.5f});
    return;
  }
  spriteQuad(t, model, size, color, material, {0, 0}, {1, 1}, {-0.5f, -0.5f}, {0.5f, 0.5f});
}

void SdlDraw::drawTiled(SpriteRef sprite, const Mat4& model, Vec2 size, Vec2 tile, Color color,
                        const Material& material) {
  if (!sprite || tile.x <= 0 || tile.y <= 0) return;
  Texture& t = texture(sprite);
  int nx = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f)), ny = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      // Tiles run from the bottom-left corner; the last ones are cut to the area.
      float x0 = -size.x * 0.5f + i * tile.x, y0 = -size.y * 0.5f + j * tile.y;
      float x1 = std::min(x0 + tile.x, size.x * 0.5f), y1 = std::min(y0 + tile.y, size.y * 0.5f);
      Vec2 uvHi{(x1 - x0) / tile.x, 1.0f}, uvLo{0.0f, 1.0f - (y1 - y0) / tile.y};
      Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
      Vec2 p[4];
      for (int k = 0; k < 4; ++k) {
        Vec4 w = model * Vec4(local[k], 0.0f, 1.0f);
        p[k] = worldToOut({w.x, w.y});
      }
      if (offscreen(p)) continue;
      Vec2 uv[4] = {{uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}, {uvLo.x, uvLo.y}};
      int level = pickLevel(t, glm::length(Vec2(model[0])) * tile.x * ppu_);
      quad(t.levels[level], blendOf(material), p, uv, toSdl(color));
    }
}

void SdlDraw::drawLine(Vec3 a, Vec3 b, float width, Color color, const Material& material) {
  Vec2 pa = worldToOut({a.x, a.y}), pb = worldToOut({b.x, b.y});
  Vec2 d = pb - pa;
  float len = glm::length(d);
  if (len < 1e-4f) return;
  Vec2 n = Vec2(-d.y, d.x) / len * (width * ppu_ * 0.5f);
  Vec2 p[4] = {pa + n, pb + n, pb - n, pa - n};
  Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (!offscreen(p)) quad(nullptr, blendOf(material), p, uv, toSdl(color));
}

void SdlDraw::drawTexturedLine(SpriteRef sprite, Vec3 a, Vec3 b, float width, Color color, const Material& material) {
  if (!sprite) return drawLine(a, b, width, color, material);
  Vec2 pa = worldToOut({a.x, a.y}), pb = worldToOut({b.x, b.y});
  Vec2 d = pb - pa;
  float len = glm::length(d);
  if (len < 1e-4f) return;
  Vec2 n = Vec2(-d.y, d.x) / len * (width * ppu_ * 0.5f);
  // Screen y runs down, so pa - n is the band's left side when looking from a to b.
  Vec2 p[4] = {pa - n, pb - n, pb + n, pa + n};
  Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (offscreen(p)) return;
  Texture& t = texture(sprite);
  quad(t.levels[pickLevel(t, len)], blendOf(material), p, uv, toSdl(color));
}

void SdlDraw::drawText(std::string_view utf8, const Mat4& model, const WorldTextStyle& style) {
  float scale = glm::length(Vec2(model[1]));
  int px = static_cast<int>(std::lround(style.size * scale * ppu_));
  if (px < 2 || utf8.empty()) return;
  int rim = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale * ppu_))) : 0;
  const SdlText::Line* l = text_.line(utf8, px, rim);
  if (!l) return;
  Vec2 o = worldToOut({model[3].x, model[3].y});
  float x = style.align < 0 ? o.x - l->w : style.align > 0 ? o.x : o.x - l->w * 0.5f;
  Vec2 tl{std::round(x), std::round(o.y - l->h * 0.5f)};
  Vec2 p[4] = {tl, tl + Vec2(l->w, 0), tl + Vec2(l->w, l->h), tl + Vec2(0, l->h)};
  if (offscreen(p)) return;
  textLine(*l, tl, style.color, style.outlineColor, false, {}, 0);
}

void SdlDraw::textLine(const SdlText::Line& l, Vec2 tl, Color color, Color rimColor, bool shadow, Color shadowColor,
                       float shadowPx) {
  auto blit = [this](SDL_Texture* tex, Vec2 at, int w, int h, Color c) {
    Vec2 p[4] = {at, at + Vec2(w, 0), at + Vec2(w, h), at + Vec2(0, h)};
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad(tex, SDL_BLENDMODE_BLEND, p, uv, toSdl(c));
  };
  int rimW = l.w + 2 * l.rimPx, rimH = l.h + 2 * l.rimPx;
  Vec2 rimAt = tl - Vec2(static_cast<float>(l.rimPx));
  if (shadow) {
    Vec2 off(std::max(1.0f, std::round(shadowPx)));
    if (l.rim)
      blit(l.rim, rimAt + off, rimW, rimH, shadowColor);
    else
      blit(l.fill, tl + off, l.w, l.h, shadowColor);
  }
  if (l.rim) blit(l.rim, rimAt, rimW, rimH, rimColor);
  blit(l.fill, tl, l.w, l.h, color);
}

void SdlDraw::screenEffect(const Material& material) {
  flush();
  SDL_FRect area{viewport_.areaX, viewport_.areaY, viewport_.areaW, viewport_.areaH};
  Color tintC = material.getColor(screen_effect::kTint, Color{1, 1, 1, 1});
  if (tintC.r < 1 || tintC.g < 1 || tintC.b < 1) {
    SDL_Color c = toSdl(tintC);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRectF(renderer_, &area);
  }
  Color lift = material.getColor(screen_effect::kLift, Color{0, 0, 0, 0});
  if (lift.a > 0) {
    SDL_Color c = toSdl(Color{lift.r * lift.a, lift.g * lift.a, lift.b * lift.a, 1});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRectF(renderer_, &area);
  }
  float vignette = std::clamp(material.getFloat(screen_effect::kVignette, 0.0f), 0.0f, 1.0f);
  if (vignette > 0) {
    Texture& v = internal("_vignette", art::paintVignette(270, 480));
    // A smooth picture: stretched with linear filtering (which SDL's software renderer does for plain copies
    // too), so a small image serves every window size.
    SDL_SetTextureScaleMode(v.levels[0], SDL_ScaleModeLinear);
    SDL_SetTextureAlphaMod(v.levels[0], static_cast<Uint8>(std::lround(vignette * 255)));
    SDL_RenderCopyF(renderer_, v.levels[0], nullptr, &area);
  }
}

}  // namespace eng
