#include "engine/render/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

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

// An unscaled, unmodulated blend, as SDL's blender for a texture of the same channel order as the target.
inline void plainSameOrder(std::uint32_t s, std::uint32_t& d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return;
  if (a == 255) {
    d = s;
    return;
  }
  const std::uint32_t k = 255 - a, px = d;
  auto ch = [&](int shift) { return ((((s >> shift) & 0xFF) * a) >> 8) + ((((px >> shift) & 0xFF) * k) >> 8); };
  const std::uint32_t outA = ((a * 255) >> 8) + (((px >> 24) * k) >> 8);  // the alpha lane is weighted by 255
  d = outA << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
}

// The same, as SDL's blender for a texture whose red and blue are swapped against the target's.
inline void plainOtherOrder(std::uint32_t s, std::uint32_t& d) {
  const int a = static_cast<int>(s >> 24);
  if (a == 0) return;
  if (a == 255) {
    d = s;
    return;
  }
  const std::uint32_t px = d;
  auto ch = [&](int shift) {
    const int sc = static_cast<int>((s >> shift) & 0xFF), dc = static_cast<int>((px >> shift) & 0xFF);
    return static_cast<std::uint32_t>(dc + (((sc - dc) * a) >> 8));
  };
  const std::uint32_t da = px >> 24;
  const std::uint32_t outA = static_cast<std::uint32_t>(a) + (((255u - static_cast<std::uint32_t>(a)) * da) >> 8);
  d = outA << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
}

// An unscaled, unmodulated blend of src (w x h at s.x, s.y) to d, rows [y0, y1) only.
template <bool kSameOrder>
void blitPlain(SDL_Surface* target, const SoftImage& img, const SDL_Rect& s, const SDL_Rect& d, int y0, int y1) {
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  const int first = std::max(0, y0 - d.y), last = std::min(d.h, y1 - d.y);
  for (int y = first; y < last; ++y) {
    const std::uint32_t* srow = img.px.data() + static_cast<std::size_t>(s.y + y) * img.w + s.x;
    auto* drow = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(d.y + y) * target->pitch) + d.x;
    for (int x = 0; x < d.w; ++x) {
      if (kSameOrder)
        plainSameOrder(srow[x], drow[x]);
      else
        plainOtherOrder(srow[x], drow[x]);
    }
  }
}

// src scaled to the whole of d (nearest, in SDL's 16.16 steps), of which only the part within cut lands,
// each texel by `pixel`: SDL's way with a scaled copy past the output's edge. Rows [y0, y1) only.
template <class Pixel>
void blitWhole(SDL_Surface* target, const SoftImage& img, const SDL_Rect& s, const SDL_Rect& d, const SDL_Rect& cut,
               int y0, int y1, Pixel pixel) {
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  const std::uint64_t incy = (static_cast<std::uint64_t>(s.h) << 16) / static_cast<std::uint64_t>(d.h);
  const std::uint64_t incx = (static_cast<std::uint64_t>(s.w) << 16) / static_cast<std::uint64_t>(d.w);
  const int first = std::max(cut.y, y0), last = std::min(cut.y + cut.h, y1);
  for (int y = first; y < last; ++y) {
    const std::uint64_t posy = incy / 2 + incy * static_cast<std::uint64_t>(y - d.y);
    const std::uint32_t* srow = img.px.data() + static_cast<std::size_t>(s.y + static_cast<int>(posy >> 16)) * img.w + s.x;
    auto* drow = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * target->pitch);
    std::uint64_t posx = incx / 2 + incx * static_cast<std::uint64_t>(cut.x - d.x);
    for (int x = cut.x; x < cut.x + cut.w; ++x, posx += incx) pixel(srow[posx >> 16], drow[x]);
  }
}

// src (w x h at sx, sy of the image) to dst (dw x dh at dx, dy of the target), nearest sampling in SDL's
// 16.16 steps, starting half a step in.
// Only target rows [y0, y1) are drawn.
template <bool kAdd, bool kModulate>
void blit(SDL_Surface* target, const SoftImage& img, const SDL_Rect& s, const SDL_Rect& d, SDL_Color m, int y0, int y1) {
  const std::uint32_t mr = m.r, mg = m.g, mb = m.b, ma = m.a;
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  const int first = std::max(0, y0 - d.y), last = std::min(d.h, y1 - d.y);
  if (s.w == d.w && s.h == d.h) {
    for (int y = first; y < last; ++y) {
      const std::uint32_t* srow = img.px.data() + static_cast<std::size_t>(s.y + y) * img.w + s.x;
      auto* drow = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(d.y + y) * target->pitch) + d.x;
      for (int x = 0; x < d.w; ++x) put<kAdd, kModulate>(srow[x], drow[x], mr, mg, mb, ma);
    }
    return;
  }
  const std::uint64_t incy = (static_cast<std::uint64_t>(s.h) << 16) / static_cast<std::uint64_t>(d.h);
  const std::uint64_t incx = (static_cast<std::uint64_t>(s.w) << 16) / static_cast<std::uint64_t>(d.w);
  std::uint64_t posy = incy / 2 + incy * static_cast<std::uint64_t>(first);
  for (int y = first; y < last; ++y, posy += incy) {
    const std::uint32_t* srow = img.px.data() + static_cast<std::size_t>(s.y + static_cast<int>(posy >> 16)) * img.w + s.x;
    auto* drow = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(d.y + y) * target->pitch) + d.x;
    std::uint64_t posx = incx / 2;
    for (int x = 0; x < d.w; ++x, posx += incx) put<kAdd, kModulate>(srow[posx >> 16], drow[x], mr, mg, mb, ma);
  }
}

}  // namespace

SoftImage softImageOf(const std::uint8_t* rgba, int w, int h, int pitch, Uint32 textureFormat) {
  SoftImage img;
  img.format = textureFormat;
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

namespace {

// The copy SDL would make, cut and rounded as SDL does; false when SDL must make it, true with op.d empty
// when nothing is drawn.
bool prepare(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
             const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend, SoftCanvas::Op& op) {
  op = SoftCanvas::Op{&image, {}, {}, mod, blend == SDL_BLENDMODE_ADD, false, false, false, {}};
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
    // An unscaled plain blend goes through SDL's own blender, one per pair of formats.
    if (!add && !modulate) {
      if (image.format != SDL_PIXELFORMAT_ARGB8888 && image.format != SDL_PIXELFORMAT_ABGR8888) return false;
      op.plain = true;
    }
    SDL_Rect cut;
    if (!intersect(d, clip, cut)) return true;
    s.x += cut.x - d.x;
    s.y += cut.y - d.y;
    s.w = cut.w;
    s.h = cut.h;
    d = cut;
  } else {
    if (d.w <= 0 || d.h <= 0) return true;
    // A scaled rectangle reaching past the output is scaled whole first, then cut and copied unscaled (by
    // SDL's blender for the texture's format when plain).
    if (d.x < 0 || d.y < 0 || d.x + d.w > target->w || d.y + d.h > target->h) {
      if (!add && !modulate && image.format != SDL_PIXELFORMAT_ARGB8888 && image.format != SDL_PIXELFORMAT_ABGR8888)
        return false;
      SDL_Rect cut;
      if (!intersect(d, clip, cut)) return true;
      op.s = s;
      op.d = d;
      op.modulate = modulate;
      op.plain = !add && !modulate;
      op.whole = true;
      op.cut = cut;
      return true;
    }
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
  op.s = s;
  op.d = d;
  op.modulate = modulate;
  return true;
}

void run(SDL_Surface* target, const SoftCanvas::Op& op, int y0, int y1) {
  if (op.d.w <= 0 || op.d.h <= 0 || op.d.y >= y1 || op.d.y + op.d.h <= y0) return;
  if (op.whole) {
    const std::uint32_t mr = op.mod.r, mg = op.mod.g, mb = op.mod.b, ma = op.mod.a;
    const SoftImage& img = *op.image;
    if (op.plain && img.format == SDL_PIXELFORMAT_ARGB8888)
      blitWhole(target, img, op.s, op.d, op.cut, y0, y1, [](std::uint32_t s, std::uint32_t& d) { plainSameOrder(s, d); });
    else if (op.plain)
      blitWhole(target, img, op.s, op.d, op.cut, y0, y1, [](std::uint32_t s, std::uint32_t& d) { plainOtherOrder(s, d); });
    else if (op.add && op.modulate)
      blitWhole(target, img, op.s, op.d, op.cut, y0, y1, [&](std::uint32_t s, std::uint32_t& d) { put<true, true>(s, d, mr, mg, mb, ma); });
    else if (op.add)
      blitWhole(target, img, op.s, op.d, op.cut, y0, y1, [&](std::uint32_t s, std::uint32_t& d) { put<true, false>(s, d, mr, mg, mb, ma); });
    else
      blitWhole(target, img, op.s, op.d, op.cut, y0, y1, [&](std::uint32_t s, std::uint32_t& d) { put<false, true>(s, d, mr, mg, mb, ma); });
    return;
  }
  if (op.plain) {
    if (op.image->format == SDL_PIXELFORMAT_ARGB8888)
      blitPlain<true>(target, *op.image, op.s, op.d, y0, y1);
    else
      blitPlain<false>(target, *op.image, op.s, op.d, y0, y1);
    return;
  }
  if (op.add)
    op.modulate ? blit<true, true>(target, *op.image, op.s, op.d, op.mod, y0, y1)
                : blit<true, false>(target, *op.image, op.s, op.d, op.mod, y0, y1);
  else
    op.modulate ? blit<false, true>(target, *op.image, op.s, op.d, op.mod, y0, y1)
                : blit<false, false>(target, *op.image, op.s, op.d, op.mod, y0, y1);
}


}  // namespace

bool softCopy(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
              const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
  SoftCanvas::Op op;
  if (!prepare(target, clip, image, src, dst, mod, blend, op)) return false;
  run(target, op, 0, target->h);
  return true;
}

// Worker threads that each draw one band of rows of the queue, the calling thread drawing the first.
struct SoftCanvas::Pool {
  explicit Pool(unsigned bands) : bands(bands) {
    for (unsigned b = 1; b < bands; ++b) workers.emplace_back([this, b] { work(b); });
  }
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    start.notify_all();
    for (auto& w : workers) w.join();
  }
  void band(unsigned b) {
    const int h = target->h;
    const int y0 = static_cast<int>(static_cast<long long>(h) * b / bands);
    const int y1 = static_cast<int>(static_cast<long long>(h) * (b + 1) / bands);
    for (const Op& op : *ops) run(target, op, y0, y1);
  }
  void work(unsigned b) {
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex);
        start.wait(lock, [&] { return stopping || generation != seen; });
        if (stopping) return;
        seen = generation;
      }
      band(b);
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (--running == 0) finished.notify_one();
      }
    }
  }
  void drawAll(SDL_Surface* t, const std::vector<Op>& all) {
    target = t;
    ops = &all;
    {
      std::lock_guard<std::mutex> lock(mutex);
      running = static_cast<unsigned>(workers.size());
      ++generation;
    }
    start.notify_all();
    band(0);
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return running == 0; });
  }

  unsigned bands;
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable start, finished;
  std::uint64_t generation = 0;
  unsigned running = 0;
  bool stopping = false;
  SDL_Surface* target = nullptr;
  const std::vector<Op>* ops = nullptr;
};

SoftCanvas::SoftCanvas(unsigned threads) {
  if (threads == 0) threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  if (threads > 1) {
    try {
      pool_ = std::make_unique<Pool>(threads);
    } catch (const std::system_error&) {
      pool_.reset();  // no threads to be had: drawn on the calling thread
    }
  }
}

SoftCanvas::~SoftCanvas() = default;

bool SoftCanvas::copy(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
                      const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
  Op op;
  if (!prepare(target, clip, image, src, dst, mod, blend, op)) return false;
  if (op.d.w <= 0 || op.d.h <= 0) return true;
  if (target_ && target_ != target) draw();
  target_ = target;
  onlyAdds_ = onlyAdds_ && op.add;
  ops_.push_back(op);
  return true;
}

void SoftCanvas::draw() {
  if (ops_.empty()) return;
  // A few small copies are not worth waking the threads for.
  std::size_t pixels = 0;
  for (const Op& op : ops_) pixels += static_cast<std::size_t>(op.d.w) * static_cast<std::size_t>(op.d.h);
  if (pool_ && pixels >= 64 * 1024)
    pool_->drawAll(target_, ops_);
  else
    for (const Op& op : ops_) run(target_, op, 0, target_->h);
  ops_.clear();
  onlyAdds_ = true;
}

}  // namespace eng
