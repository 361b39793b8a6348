#include "engine/render/soft_blit.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// x / 255 for 0 <= x <= 255 * 255, exactly.
inline std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = SDL_Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  return out.w > 0 && out.h > 0;
}

// One texel over one target pixel, as SDL's general copy computes it.
template <bool kAdd, bool kModulate>
inline void put(std::uint32_t s, std::uint32_t& d, std::uint32_t mr, std::uint32_t mg, std::uint32_t mb,
                std::uint32_t ma) {
  std::uint32_t sa = s >> 24;
  if (kModulate) sa = div255(sa * ma);
  if (sa == 0) return;  // adds nothing, blends to the same pixel
  std::uint32_t sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF;
  if (kModulate) {
    sr = div255(sr * mr);
    sg = div255(sg * mg);
    sb = div255(sb * mb);
  }
  if (sa < 255) {
    sr = div255(sr * sa);
    sg = div255(sg * sa);
    sb = div255(sb * sa);
  }
  const std::uint32_t px = d;
  std::uint32_t dr = (px >> 16) & 0xFF, dg = (px >> 8) & 0xFF, db = px & 0xFF, da = px >> 24;
  if (kAdd) {
    dr = std::min(dr + sr, 255u);
    dg = std::min(dg + sg, 255u);
    db = std::min(db + sb, 255u);
  } else if (sa == 255) {
    dr = sr, dg = sg, db = sb, da = 255;
  } else {
    const std::uint32_t k = 255 - sa;
    dr = sr + div255(k * dr);
    dg = sg + div255(k * dg);
    db = sb + div255(k * db);
    da = sa + div255(k * da);
  }
  d = (da << 24) | (dr << 16) | (dg << 8) | db;
}

// src (w x h at sx, sy of the image) to dst (dw x dh at dx, dy of the target), nearest sampling in SDL's
// 16.16 steps, starting half a step in.
template <bool kAdd, bool kModulate>
void blit(SDL_Surface* target, const SoftImage& img, const SDL_Rect& s, const SDL_Rect& d, SDL_Color m) {
  const std::uint32_t mr = m.r, mg = m.g, mb = m.b, ma = m.a;
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  if (s.w == d.w && s.h == d.h) {
    for (int y = 0; y < d.h; ++y) {
      const std::uint32_t* srow = img.px.data() + static_cast<std::size_t>(s.y + y) * img.w + s.x;
      auto* drow = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(d.y + y) * target->pitch) + d.x;
      for (int x = 0; x < d.w; ++x) put<kAdd, kModulate>(srow[x], drow[x], mr, mg, mb, ma);
    }
    return;
  }
  const std::uint64_t incy = (static_cast<std::uint64_t>(s.h) << 16) / static_cast<std::uint64_t>(d.h);
  const std::uint64_t incx = (static_cast<std::uint64_t>(s.w) << 16) / static_cast<std::uint64_t>(d.w);
  std::uint64_t posy = incy / 2;
  for (int y = 0; y < d.h; ++y, posy += incy) {
    const std::uint32_t* srow = img.px.data() + static_cast<std::size_t>(s.y + static_cast<int>(posy >> 16)) * img.w + s.x;
    auto* drow = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(d.y + y) * target->pitch) + d.x;
    std::uint64_t posx = incx / 2;
    for (int x = 0; x < d.w; ++x, posx += incx) put<kAdd, kModulate>(srow[posx >> 16], drow[x], mr, mg, mb, ma);
  }
}

}  // namespace

SoftImage softImageOf(const std::uint8_t* rgba, int w, int h, int pitch) {
  SoftImage img;
  img.w = w;
  img.h = h;
  img.px.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = rgba + static_cast<std::size_t>(y) * pitch + x * 4;
      img.px[static_cast<std::size_t>(y) * w + x] = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) |
                                                     (std::uint32_t(p[1]) << 8) | std::uint32_t(p[2]);
    }
  return img;
}

bool softCopy(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
              const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
  if (!target || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) return false;
  if (target->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  // The texels asked for, within the texture.
  SDL_Rect s{0, 0, image.w, image.h};
  if (src && !intersect(*src, SDL_Rect{0, 0, image.w, image.h}, s)) return true;
  // Nothing of a rectangle outside the output is drawn.
  const float ox1 = std::min(dst.x + dst.w, static_cast<float>(target->w)), ox0 = std::max(dst.x, 0.0f);
  const float oy1 = std::min(dst.y + dst.h, static_cast<float>(target->h)), oy0 = std::max(dst.y, 0.0f);
  if (dst.w <= 0 || dst.h <= 0 || ox1 <= ox0 || oy1 <= oy0) return true;
  // The target rectangle in whole pixels, cut toward zero.
  SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  const bool modulate = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
  const bool add = blend == SDL_BLENDMODE_ADD;
  if (d.w == s.w && d.h == s.h) {
    // An unscaled plain blend goes through SDL's own blender, whose rounding differs: SDL makes it.
    if (!add && !modulate) return false;
    SDL_Rect cut;
    if (!intersect(d, clip, cut)) return true;
    s.x += cut.x - d.x;
    s.y += cut.y - d.y;
    s.w = cut.w;
    s.h = cut.h;
    d = cut;
  } else {
    if (d.w <= 0 || d.h <= 0) return true;
    // A scaled rectangle reaching past the output is scaled whole first and then cut: SDL makes it.
    if (d.x < 0 || d.y < 0 || d.x + d.w > target->w || d.y + d.h > target->h) return false;
    // Cut to the clip rectangle in texel fractions, then rounded, as SDL's scaled copy does.
    const double kx = static_cast<double>(d.w) / s.w, ky = static_cast<double>(d.h) / s.h;
    double sx0 = s.x, sy0 = s.y, sx1 = sx0 + s.w, sy1 = sy0 + s.h;
    double dx0 = d.x - clip.x, dy0 = d.y - clip.y, dx1 = dx0 + d.w, dy1 = dy0 + d.h;
    if (dx0 < 0) { sx0 -= dx0 / kx; dx0 = 0; }
    if (dx1 > clip.w) { sx1 -= (dx1 - clip.w) / kx; dx1 = clip.w; }
    if (dy0 < 0) { sy0 -= dy0 / ky; dy0 = 0; }
    if (dy1 > clip.h) { sy1 -= (dy1 - clip.h) / ky; dy1 = clip.h; }
    dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
    SDL_Rect fs{static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)), static_cast<int>(std::round(sx1 - sx0)),
                static_cast<int>(std::round(sy1 - sy0))};
    SDL_Rect fd{static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)), static_cast<int>(std::round(dx1 - dx0)),
                static_cast<int>(std::round(dy1 - dy0))};
    intersect(SDL_Rect{0, 0, image.w, image.h}, fs, fs);
    intersect(clip, fd, fd);
    if (fd.w <= 0 || fd.h <= 0 || fs.w <= 0 || fs.h <= 0) return true;
    s = fs;
    d = fd;
  }
  if (add)
    modulate ? blit<true, true>(target, image, s, d, mod) : blit<true, false>(target, image, s, d, mod);
  else
    modulate ? blit<false, true>(target, image, s, d, mod) : blit<false, false>(target, image, s, d, mod);
  return true;
}

}  // namespace eng
