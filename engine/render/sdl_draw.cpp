// The SDL drawing core: textures of the generated art and world drawing through the camera. Screen (canvas)
// drawing is in sdl_screen.cpp.
#include "engine/render/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace eng {

namespace {
constexpr int kMaxLevels = 6;
constexpr int kSmallestLevel = 8;  // pixels; smaller mips are not worth a texture
constexpr int kMissingSize = 64;
// Turned copies are small and few kinds of sprite spin; past this many, copies turn the slow way.
constexpr std::size_t kMaxTurned = 6000;
// Atlas pages of a hardware renderer: the art of a whole battle on a page or two. The first screen's art
// goes on a small page of its own (quick to make, so the first frame shows sooner), moved to full pages
// with the rest of the art after the first frame.
constexpr int kAtlasPage = 4096, kFirstPage = 1024, kTurnedPage = 2048;
// Text pages: lines come and go (damage numbers), so a few smaller pages, the oldest emptied when all are full.
constexpr int kTextPage = 1024, kTextPages = 4;
// On OpenGL, what is gathered goes to the device every so many rectangles: Mesa's software GL shades one
// part of a late battle's frame (about 2,000 rectangles) on its threads while the next part is gathered,
// instead of all of it after the last (a fifth less time a frame under Xvfb).
constexpr int kHandOverQuads = 300;

SDL_Color toSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_BlendMode blendOf(const Material& m) {
  return m.kind() == ShaderKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, Log& log, bool software)
    : renderer_(renderer), log_(log), text_(renderer, log), keepSoft_(software) {
  if (!software) {
    atlas_ = std::make_unique<TextureAtlas>(renderer, kAtlasPage, 0, kFirstPage);
    turnedAtlas_ = std::make_unique<TextureAtlas>(renderer, kTurnedPage);
    batch_ = std::make_unique<QuadBatch>(renderer);
    text_.useAtlas(kTextPage, kTextPages);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0 &&
        SDL_GL_GetCurrentContext())
      glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    handOverEvery_ = kHandOverQuads;
  }
  // A line's textures may still be in the batch, or among the queued straight copies, when they go.
  text_.keepSoftCopies(keepSoft_ ? &soft_ : nullptr, [this] { drawQueued(); });
  art::Image white(4, 4);
  for (auto& px : white.px) px = Vec4(1.0f);
  white_ = upload(white, atlas_.get());
}

SdlDraw::~SdlDraw() {
  drawQueued();
  text_.keepSoftCopies(nullptr, {});  // the text's textures go after this object's members
  if (postGrade_.tex) SDL_DestroyTexture(postGrade_.tex);
  destroy(white_);
  for (auto& [k, t] : turned_) destroy(t.tex);
  for (auto& [k, t] : byKey_)
    for (auto& chain : t->levels)
      for (const DevicePicture& x : chain) destroy(x);
}

std::size_t SdlDraw::releaseUnused() {
  drawQueued();  // the batch may show turned copies
  std::size_t freed = text_.releaseUnused();
  for (auto& [k, t] : turned_) {
    freed += static_cast<std::size_t>(t.size.x) * static_cast<std::size_t>(t.size.y) * 4;
    destroy(t.tex);
  }
  turned_.clear();
  if (turnedAtlas_) turnedAtlas_->clear();
  for (auto& [k, img] : levelImages_) freed += img.px.size() * sizeof(img.px[0]);
  levelImages_.clear();
  return freed;
}

// ---------------------------------------------------------------- textures

DevicePicture SdlDraw::upload(const art::Image& img, TextureAtlas* atlas, SDL_ScaleMode scale) {
  std::vector<std::uint8_t> bytes = img.rgba8();
  if (atlas)
    if (DevicePicture p = atlas->place(bytes.data(), img.w, img.h, img.w * 4)) return p;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), img.w, img.h, 32, img.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Nearest sampling on every renderer (the software one can do no other, and the mip levels keep it
    // clean), but for smooth pictures stretched large.
    SDL_SetTextureScaleMode(t, scale);
    Uint32 format = 0;
    SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    if (keepSoft_) soft_[t] = softImageOf(bytes.data(), img.w, img.h, img.w * 4, format);
  }
  return DevicePicture{t};
}

void SdlDraw::destroy(const DevicePicture& pic) {
  if (!pic || pic.inAtlas()) return;  // a page's pictures go with the page
  drawQueued();
  soft_.erase(pic.tex);
  SDL_DestroyTexture(pic.tex);
}

SdlDraw::Texture SdlDraw::make(std::string key, const art::Image& base, const art::ArtInfo& info, SDL_ScaleMode scale) {
  Texture t;
  t.key = std::move(key);
  t.info = info;
  art::Image level = base;
  for (int i = 0; i < kMaxLevels; ++i) {
    t.levels[kPlain].push_back(upload(level, scale == SDL_ScaleModeNearest ? atlas_.get() : nullptr, scale));
    t.sizes.emplace_back(static_cast<float>(level.w), static_cast<float>(level.h));
    if (std::min(level.w, level.h) / 2 < kSmallestLevel) break;
    level = level.half();
  }
  for (int v = kMirrored; v < kVariants; ++v) t.levels[v].assign(t.sizes.size(), DevicePicture{});
  return t;
}

SdlDraw::Texture& SdlDraw::textureFor(const std::string& key, bool logMissing) {
  if (auto it = byKey_.find(key); it != byKey_.end()) return *it->second;
  const art::ArtInfo* info = art::find(key);
  std::unique_ptr<Texture> t;
  if (info) {
    t = std::make_unique<Texture>(make(key, art::takePainted(key), *info));
  } else {
    if (logMissing && missingLogged_.insert(key).second)
      log_.error("ASSET: no art for sprite key \"" + key + "\"; drawing the missing mark");
    art::ArtInfo mi{kMissingSize, kMissingSize, Vec2(1.0f), 0};
    t = std::make_unique<Texture>(make(key, art::paintMissing(kMissingSize), mi));
    t->generated = false;  // the mark neither flashes nor turns
  }
  Texture& ref = *t;
  byKey_[key] = std::move(t);
  return ref;
}

SdlDraw::Texture& SdlDraw::internal(const std::string& name, art::Image (*paint)(), SDL_ScaleMode scale) {
  if (auto it = byKey_.find(name); it != byKey_.end()) return *it->second;
  art::Image image = paint();
  art::ArtInfo info{image.w, image.h, Vec2(1.0f), image.w / 2 - 1};
  auto t = std::make_unique<Texture>(make(name, image, info, scale));
  t->generated = false;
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

DevicePicture SdlDraw::variant(Texture& t, int level, Variant v) {
  if (v == kPlain) return t.levels[kPlain][level];
  if (!t.generated) return {};
  if (!t.levels[v][level]) {
    // Painted again on first use, all levels at once: keeping every image around would cost far more memory.
    art::Image img = art::paint(t.key);
    if (v == kWhite || v == kWhiteMirrored) img = img.silhouette();
    if (v == kMirrored || v == kWhiteMirrored) img = img.mirrored();
    for (std::size_t i = 0; i < t.sizes.size(); ++i) {
      if (!t.levels[v][i]) t.levels[v][i] = upload(img, atlas_.get());
      if (i + 1 < t.sizes.size()) img = img.half();
    }
  }
  return t.levels[v][level];
}

const SdlDraw::Turned* SdlDraw::turned(Texture& t, int level, Variant v, int step) {
  auto key = std::make_tuple(static_cast<const Texture*>(&t), level, static_cast<int>(v), step);
  if (auto it = turned_.find(key); it != turned_.end()) return &it->second;
  if (!t.generated || turned_.size() >= kMaxTurned) return nullptr;
  auto srcKey = std::make_tuple(static_cast<const Texture*>(&t), level, static_cast<int>(v));
  auto img = levelImages_.find(srcKey);
  if (img == levelImages_.end()) {
    art::Image base = art::paint(t.key);
    if (v == kWhite || v == kWhiteMirrored) base = base.silhouette();
    if (v == kMirrored || v == kWhiteMirrored) base = base.mirrored();
    for (int i = 0; i < level; ++i) base = base.half();
    img = levelImages_.emplace(srcKey, std::move(base)).first;
  }
  art::Image turnedImg = img->second.turned(step * 360.0f / kTurnSteps);
  Turned made{upload(turnedImg, turnedAtlas_.get()), Vec2(static_cast<float>(turnedImg.w), static_cast<float>(turnedImg.h))};
  if (!made.tex) return nullptr;
  return &turned_.emplace(key, made).first->second;
}

void SdlDraw::prewarm() {
  // The first screen's pictures go where they would have been on full pages, before the rest of the art,
  // so that every later frame draws from the places it always did.
  if (atlas_) {
    drawQueued();  // nothing queued may still show the small page
    const auto moved = atlas_->moveToFullPages();
    auto follow = [&moved](DevicePicture& pic) {
      for (const auto& [was, now] : moved)
        if (pic.tex == was.tex && SDL_RectEquals(&pic.at, &was.at)) {
          pic = now;
          return;
        }
    };
    if (!moved.empty()) {
      follow(white_);
      for (auto& [key, t] : byKey_)
        for (auto& chain : t->levels)
          for (DevicePicture& pic : chain) follow(pic);
    }
  }
  // Painted on every core (or found painted ahead), then uploaded here: textures belong to this thread.
  std::vector<std::string> keys;
  for (const std::string& key : art::keys())
    if (!byKey_.count(key)) keys.push_back(key);
  art::paintAhead(keys);
  for (const std::string& key : keys) textureFor(key, false);
}

// ---------------------------------------------------------------- copies

SDL_Rect SdlDraw::texels(Vec2 levelSize, Vec2 uvLo, Vec2 uvHi) {
  int x0 = static_cast<int>(std::lround(uvLo.x * levelSize.x)), x1 = static_cast<int>(std::lround(uvHi.x * levelSize.x));
  int y0 = static_cast<int>(std::lround(uvLo.y * levelSize.y)), y1 = static_cast<int>(std::lround(uvHi.y * levelSize.y));
  return SDL_Rect{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

void SdlDraw::copy(const DevicePicture& pic, const SDL_Rect* src, Vec2 center, Vec2 size, float angle, bool flipH,
                   bool flipV, SDL_Color c, SDL_BlendMode blend) {
  const DevicePicture& p = pic ? pic : white_;
  if (size.x <= 0 || size.y <= 0 || c.a == 0) return;
  // Quarter turns land on whole pixels, so tiles and cells that share an edge leave no seam between them.
  float quarter = angle / 90.0f;
  if (std::abs(quarter - std::round(quarter)) < 1e-4f) {
    bool sideways = static_cast<int>(std::lround(quarter)) % 2 != 0;
    Vec2 box = sideways ? Vec2(size.y, size.x) : size;
    Vec2 lo = glm::round(center - box * 0.5f), hi = glm::round(center + box * 0.5f);
    box = glm::max(hi - lo, Vec2(1.0f));
    center = lo + box * 0.5f;
    size = sideways ? Vec2(box.y, box.x) : box;
    angle = 90.0f * std::round(quarter);
  }
  SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  if (batch_) {
    SDL_Rect onPage;
    const SDL_Rect* texels = p.onTexture(src, onPage);
    int tw = 0, th = 0;
    SDL_QueryTexture(p.tex, nullptr, nullptr, &tw, &th);
    if (!texels) onPage = SDL_Rect{0, 0, tw, th}, texels = &onPage;
    // Blended or added, a clear texel leaves the pixel as it was: only the part of the quad that shows the
    // picture's visible texels is drawn (the same pixels, fewer shaded).
    SDL_Rect keep = *texels;
    bool trim = false;
    const bool clearKeeps = blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD;
    if (p.visible.w >= 0 && clearKeeps && texels->w > 0 && texels->h > 0 && texels->x >= p.at.x && texels->y >= p.at.y && texels->x + texels->w <= p.at.x + p.at.w &&
        texels->y + texels->h <= p.at.y + p.at.h) {
      const SDL_Rect seen{p.at.x + p.visible.x, p.at.y + p.visible.y, p.visible.w, p.visible.h};
      if (!SDL_IntersectRect(texels, &seen, &keep)) return;  // nothing of it shows
      trim = !SDL_RectEquals(&keep, texels);
    }
    // An opaque picture blended at full alpha replaces the pixels under it: drawn without blending, the
    // same pixels come out without reading the old ones.
    if (blend == SDL_BLENDMODE_BLEND && c.a == 255 && p.opaque) blend = SDL_BLENDMODE_NONE;
    filled_ += static_cast<double>(dst.w) * dst.h * (static_cast<double>(keep.w) * keep.h) /
               (static_cast<double>(texels->w) * texels->h);
    batch_->add(p.tex, SDL_FPoint{static_cast<float>(tw), static_cast<float>(th)}, *texels, dst, angle, flipH, flipV,
                c, blend, trim ? &keep : nullptr);
    ++quads_;
    if (glFlush_ && handOverEvery_ > 0 && ++sinceHandOver_ >= handOverEvery_) {
      sinceHandOver_ = 0;
      batch_->flush();
      SDL_RenderFlush(renderer_);
      glFlush_();  // only starts the device on what it has; SDL's view of the GL state stays true
    }
    return;
  }
  SDL_Texture* tex = p.tex;  // the software renderer's pictures are whole textures
  int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
  if (softTarget_ && angle == 0.0f && flip == 0)
    if (auto it = soft_.find(tex); it != soft_.end()) {
      SDL_RenderFlush(renderer_);  // what SDL has queued lies under this copy
      if (canvas_.copy(softTarget_, softClip_, it->second, src, dst, c, blend)) {
        ++quads_;
        return;
      }
    }
  // Turned other than by quarter turns, SDL would turn and copy the picture on every copy; sampled straight
  // from the texels instead (within a pixel of SDL's edges, see soft_blit.h).
  if (softTarget_ && std::abs(quarter - std::round(quarter)) >= 1e-4f)
    if (auto it = soft_.find(tex); it != soft_.end()) {
      SDL_RenderFlush(renderer_);
      if (canvas_.copyTurned(softTarget_, softClip_, it->second, src, dst, angle, flipH, flipV, c, blend)) {
        ++quads_;
        return;
      }
    }
  // A copy SDL makes lands now; it may skip ahead of queued copies when they and it only add light.
  if (!(blend == SDL_BLENDMODE_ADD && canvas_.onlyAdds())) drawQueued();
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_SetTextureBlendMode(tex, blend);
  if (angle == 0.0f && flip == 0)
    SDL_RenderCopyF(renderer_, tex, src, &dst);
  else
    SDL_RenderCopyExF(renderer_, tex, src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  if (softTarget_) SDL_RenderFlush(renderer_);
  ++quads_;
}

void SdlDraw::flush() {
  drawQueued();
  SDL_RenderFlush(renderer_);
}

// ---------------------------------------------------------------- frame

void SdlDraw::beginFrame(const CanvasViewport& viewport, Color background) {
  drawQueued();
  text_.beginFrame();  // nothing queued reads the text pages now
  viewport_ = viewport;
  quads_ = 0;
  sinceHandOver_ = 0;
  directCalls_ = 0;
  if (batch_) batch_->resetCounters();
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  filled_ = static_cast<double>(outW) * outH + static_cast<double>(viewport.areaW) * viewport.areaH;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Color bg = toSdl(background);
  SDL_FRect area{viewport.areaX, viewport.areaY, viewport.areaW, viewport.areaH};
  if (softTarget_) {
    SDL_RenderFlush(renderer_);
    // The same pixels, set in bands with the copies that follow: black around the area (in up to four
    // bands), the background within it.
    const SDL_PixelFormat* f = softTarget_->format;
    const int w = softTarget_->w, h = softTarget_->h;
    const SDL_Rect asked = softFillArea(area), whole{0, 0, w, h};
    SDL_Rect in;
    if (!SDL_IntersectRect(&asked, &whole, &in)) in = SDL_Rect{0, 0, 0, 0};
    const Uint32 black = SDL_MapRGBA(f, 0, 0, 0, 255);
    if (in.w == 0 || in.h == 0) {
      canvas_.fill(softTarget_, SDL_Rect{0, 0, w, h}, black);
    } else {
      canvas_.fill(softTarget_, SDL_Rect{0, 0, w, in.y}, black);
      canvas_.fill(softTarget_, SDL_Rect{0, in.y + in.h, w, h - in.y - in.h}, black);
      canvas_.fill(softTarget_, SDL_Rect{0, in.y, in.x, in.h}, black);
      canvas_.fill(softTarget_, SDL_Rect{in.x + in.w, in.y, w - in.x - in.w, in.h}, black);
      canvas_.fill(softTarget_, in, SDL_MapRGBA(f, bg.r, bg.g, bg.b, 255));
    }
  } else if (batch_ && area.x <= 0 && area.y <= 0 && area.x + area.w >= outW && area.y + area.h >= outH) {
    // The area is the whole output: one clear to the background (a hardware clear costs far less than a fill).
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    filled_ -= static_cast<double>(viewport.areaW) * viewport.areaH;
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRectF(renderer_, &area);
  }
  setClip(nullptr);
}

void SdlDraw::setCamera(const CameraView& view) {
  camera_ = view;
  ppu_ = viewport_.areaH / std::max(view.height(), 1e-4f);
}

void SdlDraw::endFrame() {
  drawQueued();
  text_.endFrame();
}

void SdlDraw::setClip(const ScreenRect* canvasRect) {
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
  if (batch_) batch_->flush();  // what is gathered was clipped by the old rectangle
  SDL_RenderSetClipRect(renderer_, &clip);
  if (softTarget_) {
    SDL_Rect whole{0, 0, softTarget_->w, softTarget_->h};
    if (!SDL_IntersectRect(&clip, &whole, &softClip_)) softClip_ = SDL_Rect{0, 0, 0, 0};
  }
}

// ---------------------------------------------------------------- world drawing

Vec2 SdlDraw::worldToOut(Vec2 w) const {
  float left = camera_.center.x - camera_.width() * 0.5f, top = camera_.center.y + camera_.height() * 0.5f;
  return {viewport_.areaX + (w.x - left) * ppu_, viewport_.areaY + (top - w.y) * ppu_};
}

bool SdlDraw::offscreen(Vec2 center, Vec2 size) const {
  // A turned rectangle stays within the circle through its corners.
  float r = glm::length(size) * 0.5f;
  return center.x + r < viewport_.areaX || center.y + r < viewport_.areaY ||
         center.x - r > viewport_.areaX + viewport_.areaW || center.y - r > viewport_.areaY + viewport_.areaH;
}

void SdlDraw::spritePart(Texture& t, const Mat4& model, Vec2 size, Color color, const Material& material, Vec2 localLo,
                         Vec2 localHi, Vec2 uvLo, Vec2 uvHi, bool mirrorArt) {
  Vec2 ax = Vec2(model[0]) * size.x, ay = Vec2(model[1]) * size.y;  // the sprite's full width and height, world
  Vec2 mid = (localLo + localHi) * 0.5f;
  Vec2 centerWorld = Vec2(model[3]) + ax * mid.x + ay * mid.y;
  // Screen vectors along the part's width and height (y down on screen).
  Vec2 ex = Vec2(ax.x, -ax.y) * (ppu_ * (localHi.x - localLo.x));
  Vec2 ey = Vec2(ay.x, -ay.y) * (ppu_ * (localHi.y - localLo.y));
  Vec2 out{glm::length(ex), glm::length(ey)};
  Vec2 center = worldToOut(centerWorld);
  if (offscreen(center, out)) return;
  // Unmirrored, local up is screen up, which makes the cross product negative; positive means mirrored.
  bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
  if (mirrored) ex = -ex;
  float angle = std::atan2(ex.y, ex.x) * kRad2Deg;
  // The whole texture's width on screen picks the mip level (for a tile or a cut bar as for a full sprite).
  float textureWide = glm::length(ax) * ppu_ * (localHi.x - localLo.x) / std::max(uvHi.x - uvLo.x, 1e-4f);
  int level = pickLevel(t, textureWide);
  // A whole sprite at an angle other than a quarter turn is drawn from a turned copy, the angle rounded to
  // the copies' steps; only a uniform scale keeps the turned copy's shape.
  float perTexelX = out.x / t.sizes[level].x / std::max(uvHi.x - uvLo.x, 1e-4f);
  float perTexelY = out.y / t.sizes[level].y / std::max(uvHi.y - uvLo.y, 1e-4f);
  bool whole = uvLo == Vec2(0.0f) && uvHi == Vec2(1.0f);
  int step = static_cast<int>(std::lround(angle * kTurnSteps / 360.0f));
  step = ((step % kTurnSteps) + kTurnSteps) % kTurnSteps;
  if (whole && step % (kTurnSteps / 4) != 0 && std::abs(perTexelX - perTexelY) < 0.02f * perTexelX)
    if (const Turned* tt = turned(t, level, mirrored != mirrorArt ? kMirrored : kPlain, step)) {
      copy(tt->tex, nullptr, center, tt->size * perTexelX, 0.0f, false, false, toSdl(color), blendOf(material));
      float k = material.kind() == ShaderKind::Int ? std::clamp(material.getFloat("_int", 0.0f), 0.0f, 1.0f) : 0.0f;
      if (k > 0.0f)
        if (const Turned* w = turned(t, level, mirrored != mirrorArt ? kWhiteMirrored : kWhite, step))
          copy(w->tex, nullptr, center, w->size * perTexelX, 0.0f, false, false, toSdl(Color{1, 1, 1, k * color.a}),
               SDL_BLENDMODE_BLEND);
      return;
    }
  // A part mirrored on screen reads its texels from the mirrored texture, where u runs the other way; mirrored
  // art on a mirrored part is the plain texture again.
  bool useMirror = mirrored != mirrorArt;
  DevicePicture tex = useMirror ? variant(t, level, kMirrored) : t.levels[kPlain][level];
  bool flipFlag = useMirror && !tex;
  if (!tex) tex = t.levels[kPlain][level];
  Vec2 lo = uvLo, hi = uvHi;
  if (mirrored && !flipFlag) lo.x = 1.0f - uvHi.x, hi.x = 1.0f - uvLo.x;
  SDL_Rect src = texels(t.sizes[level], lo, hi);
  copy(tex, &src, center, out, angle, flipFlag, false, toSdl(color), blendOf(material));
  if (material.kind() == ShaderKind::Int) {
    float k = std::clamp(material.getFloat("_int", 0.0f), 0.0f, 1.0f);
    if (k > 0.0f)
      if (DevicePicture white = variant(t, level, useMirror && !flipFlag ? kWhiteMirrored : kWhite))
        copy(white, &src, center, out, angle, flipFlag, false, toSdl(Color{1, 1, 1, k * color.a}), SDL_BLENDMODE_BLEND);
  }
}

void SdlDraw::drawSprite(SpriteRef sprite, const Mat4& model, Vec2 size, Color color, const Material& material) {
  if (!sprite) return;
  Texture& t = texture(sprite);
  if (material.kind() == ShaderKind::Cull) {
    // "_cull" keeps the left part: a bar filled to that fraction, its right end cut straight.
    float f = std::clamp(material.getFloat("_cull", 1.0f), 0.0f, 1.0f);
    if (f <= 0.0f) return;
    spritePart(t, model, size, color, material, {-0.5f, -0.5f}, {-0.5f + f, 0.5f}, {0, 0}, {f, 1});
    return;
  }
  spritePart(t, model, size, color, material, {-0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
}

void SdlDraw::drawTiled(SpriteRef sprite, const Mat4& model, Vec2 size, Vec2 tile, Color color,
                        const Material& material) {
  if (!sprite || tile.x <= 0 || tile.y <= 0 || size.x <= 0 || size.y <= 0) return;
  Texture& t = texture(sprite);
  int nx = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f)), ny = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      // Tiles run from the bottom-left corner; the last ones are cut to the area (keeping the part next to
      // their neighbours, so everything still lines up).
      float x0 = -size.x * 0.5f + i * tile.x, y0 = -size.y * 0.5f + j * tile.y;
      float x1 = std::min(x0 + tile.x, size.x * 0.5f), y1 = std::min(y0 + tile.y, size.y * 0.5f);
      Vec2 lo{x0 / size.x, y0 / size.y}, hi{x1 / size.x, y1 / size.y};
      Vec2 uvLo{0.0f, 1.0f - (y1 - y0) / tile.y}, uvHi{(x1 - x0) / tile.x, 1.0f};
      // Every other column shows the art mirrored: still seamless (a tile's edge meets its own mirror image)
      // and the floor repeats half as often.
      spritePart(t, model, size, color, material, lo, hi, uvLo, uvHi, i % 2 == 1);
    }
}

void SdlDraw::drawLine(Vec3 a, Vec3 b, float width, Color color, const Material& material) {
  drawTexturedLine(nullptr, a, b, width, color, material);
}

void SdlDraw::drawTexturedLine(SpriteRef sprite, Vec3 a, Vec3 b, float width, Color color, const Material& material) {
  Vec2 pa = worldToOut({a.x, a.y}), pb = worldToOut({b.x, b.y});
  Vec2 d = pb - pa;
  float len = glm::length(d);
  if (len < 1e-4f || width <= 0) return;
  Vec2 size{len, width * ppu_};
  Vec2 center = (pa + pb) * 0.5f;
  if (offscreen(center, size)) return;
  float angle = std::atan2(d.y, d.x) * kRad2Deg;
  if (!sprite) return copy({}, nullptr, center, size, angle, false, false, toSdl(color), blendOf(material));
  Texture& t = texture(sprite);
  int level = pickLevel(t, len);
  copy(t.levels[kPlain][level], nullptr, center, size, angle, false, false, toSdl(color), blendOf(material));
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
  Vec2 size(static_cast<float>(l->w), static_cast<float>(l->h));
  if (offscreen(tl + size * 0.5f, size)) return;
  textLine(*l, tl, style.color, style.outlineColor, false, {}, 0);
}

void SdlDraw::textLine(const SdlText::Line& l, Vec2 tl, Color color, Color rimColor, bool shadow, Color shadowColor,
                       float shadowPx) {
  auto blit = [this](const DevicePicture& pic, Vec2 at, int w, int h, Color c) {
    Vec2 size(static_cast<float>(w), static_cast<float>(h));
    copy(pic, nullptr, at + size * 0.5f, size, 0.0f, false, false, toSdl(c), SDL_BLENDMODE_BLEND);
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

void SdlDraw::softScreenEffect(const SDL_FRect& area, const SDL_Color* tint, const SDL_Color* lift, Uint8 vignette) {
  // The tint and the lift, one pass through a table per channel of what SDL's fills make of each value.
  const SDL_Rect asked = softFillArea(area);
  SDL_Rect fillArea;
  if ((tint || lift) && SDL_IntersectRect(&softClip_, &asked, &fillArea)) {
    const SDL_Color none{0, 0, 0, 0};
    const SDL_Color t = tint ? *tint : none, l = lift ? *lift : none;
    const bool same = !grade_.empty() && gradeTint_ == (tint != nullptr) && gradeLift_ == (lift != nullptr) &&
                      std::memcmp(&gradeColours_[0], &t, sizeof t) == 0 && std::memcmp(&gradeColours_[1], &l, sizeof l) == 0;
    if (!same) {
      SoftLut byTint = tint ? softFillLut(SDL_BLENDMODE_MOD, t) : SoftLut{};
      SoftLut byLift = lift ? softFillLut(SDL_BLENDMODE_ADD, l) : SoftLut{};
      drawQueued();  // the table in use changes
      grade_.resize(1024);
      for (std::size_t i = 0; i < 1024; ++i) {
        std::uint8_t v = static_cast<std::uint8_t>(i & 0xFF);
        if (tint) v = byTint[(i & ~std::size_t{0xFF}) + v];
        if (lift) v = byLift[(i & ~std::size_t{0xFF}) + v];
        grade_[i] = v;
      }
      gradeTint_ = tint != nullptr, gradeLift_ = lift != nullptr;
      gradeColours_[0] = t, gradeColours_[1] = l;
    }
    canvas_.mapPixels(softTarget_, fillArea, grade_);
  }
  if (vignette == 0) return;
  // The vignette stretched to the area once per size, as SDL stretches it on every copy, then blended.
  const SDL_Rect at{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h)};
  SDL_Rect inside;
  if (at.w <= 0 || at.h <= 0 || !SDL_IntersectRect(&softClip_, &at, &inside) || !SDL_RectEquals(&inside, &at)) {
    Texture& v = internal("_vignette", [] { return art::paintVignette(270, 480); }, SDL_ScaleModeLinear);
    drawQueued();
    SDL_SetTextureAlphaMod(v.levels[kPlain][0].tex, vignette);
    SDL_RenderCopyF(renderer_, v.levels[kPlain][0].tex, nullptr, &area);
    SDL_RenderFlush(renderer_);
    return;
  }
  if (vignetteSoft_.w != at.w || vignetteSoft_.h != at.h) {
    drawQueued();
    art::Image img = art::paintVignette(270, 480);
    std::vector<std::uint8_t> bytes = img.rgba8();
    vignetteSoft_ = softStretchedLinear(bytes.data(), img.w, img.h, at.w, at.h);
  }
  const SDL_FRect to{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w), static_cast<float>(at.h)};
  canvas_.copy(softTarget_, softClip_, vignetteSoft_, nullptr, to, SDL_Color{255, 255, 255, vignette}, SDL_BLENDMODE_BLEND);
}

void SdlDraw::screenEffect(const Material& material) {
  SDL_FRect area{viewport_.areaX, viewport_.areaY, viewport_.areaW, viewport_.areaH};
  if (softTarget_) {
    Color tintC = material.getColor(screen_effect::kTint, Color{1, 1, 1, 1});
    Color lift = material.getColor(screen_effect::kLift, Color{0, 0, 0, 0});
    float vignette = std::clamp(material.getFloat(screen_effect::kVignette, 0.0f), 0.0f, 1.0f);
    SDL_Color t = toSdl(tintC), l = toSdl(Color{lift.r * lift.a, lift.g * lift.a, lift.b * lift.a, 1});
    t.a = 255;
    softScreenEffect(area, tintC.r < 1 || tintC.g < 1 || tintC.b < 1 ? &t : nullptr, lift.a > 0 ? &l : nullptr,
                     vignette > 0 ? static_cast<Uint8>(std::lround(vignette * 255)) : 0);
    return;
  }
  drawQueued();
  // The lift, then the tint and the vignette in one multiplying pass: two passes over the area instead of
  // three (the lift is a level or two, so adding it before the vignette darkens it changes next to nothing).
  Color lift = material.getColor(screen_effect::kLift, Color{0, 0, 0, 0});
  if (lift.a > 0) {
    SDL_Color c = toSdl(Color{lift.r * lift.a, lift.g * lift.a, lift.b * lift.a, 1});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRectF(renderer_, &area);
    ++directCalls_;
    filled_ += static_cast<double>(area.w) * area.h;
  }
  Color tintC = material.getColor(screen_effect::kTint, Color{1, 1, 1, 1});
  const bool tinted = tintC.r < 1 || tintC.g < 1 || tintC.b < 1;
  SDL_Color tint = tinted ? toSdl(tintC) : SDL_Color{255, 255, 255, 255};
  float vignette = std::clamp(material.getFloat(screen_effect::kVignette, 0.0f), 0.0f, 1.0f);
  if (vignette > 0) {
    multiplyGrade(area, tint, static_cast<Uint8>(std::lround(vignette * 255)));
  } else if (tinted) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, 255);
    SDL_RenderFillRectF(renderer_, &area);
    ++directCalls_;
    filled_ += static_cast<double>(area.w) * area.h;
  }
}

void SdlDraw::multiplyGrade(const SDL_FRect& area, SDL_Color tint, Uint8 vignette) {
  PostGrade& g = postGrade_;
  const int w = static_cast<int>(std::lround(area.w)), h = static_cast<int>(std::lround(area.h));
  if (w <= 0 || h <= 0) return;
  if (!g.tex || g.w != w || g.h != h) {
    if (g.tex) SDL_DestroyTexture(g.tex);
    g = PostGrade{};
    g.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!g.tex) return;
    g.w = w, g.h = h;
    g.vignette = 0;  // painted below
    SDL_SetTextureBlendMode(g.tex, SDL_BLENDMODE_MOD);
  }
  if (g.vignette != vignette || std::memcmp(&g.tint, &tint, sizeof tint) != 0) {
    // The same vignette as the stretched picture, painted at the area's own size (one texel a pixel).
    art::Image v = art::paintVignette(w, h);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < v.px.size(); ++i) {
      float keep = 1.0f - v.px[i].w * (vignette / 255.0f);
      bytes[i * 4 + 0] = static_cast<std::uint8_t>(std::lround(tint.r * keep));
      bytes[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(tint.g * keep));
      bytes[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(tint.b * keep));
      bytes[i * 4 + 3] = 255;
    }
    SDL_UpdateTexture(g.tex, nullptr, bytes.data(), w * 4);
    g.tint = tint, g.vignette = vignette;
  }
  SDL_RenderCopyF(renderer_, g.tex, nullptr, &area);
  ++directCalls_;
  filled_ += static_cast<double>(area.w) * area.h;
}

}  // namespace eng
