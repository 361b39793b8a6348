#include "engine/render/soft_blit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__) && defined(__GNUC__)
// The same steps as putSpan's and plainSpan's, eight texels at a time, on processors that have AVX2 (each
// 128-bit half of a register does what the SSE2 form does to four). They return how many texels they did.
#define HUOYAN_SOFT_AVX2 1
bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#define HUOYAN_AVX2 __attribute__((target("avx2"))) inline

HUOYAN_AVX2 __m256i div255x16(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_add_epi16(_mm256_set1_epi16(1), _mm256_srli_epi16(x, 8))), 8);
}
HUOYAN_AVX2 __m256i alphaOf16(__m256i t) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
HUOYAN_AVX2 __m256i colourLanes16() { return _mm256_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0); }
HUOYAN_AVX2 __m256i alphaLane16() { return _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1); }

// Texels in 16-bit lanes modulated and premultiplied (the alpha lane kept), and their alpha in every lane.
template <bool kModulate>
HUOYAN_AVX2 __m256i premultiplied16(__m256i t, __m256i mod, __m256i& alpha) {
  if (kModulate) t = div255x16(_mm256_mullo_epi16(t, mod));
  alpha = alphaOf16(t);
  const __m256i weight = _mm256_or_si256(_mm256_and_si256(alpha, colourLanes16()), _mm256_and_si256(_mm256_set1_epi16(255), alphaLane16()));
  return div255x16(_mm256_mullo_epi16(t, weight));
}

template <bool kAdd, bool kModulate>
__attribute__((target("avx2"))) int putSpan8(const std::uint32_t* s, std::uint32_t* d, int n, SDL_Color m) {
  const __m256i zero = _mm256_setzero_si256(), c255 = _mm256_set1_epi16(255);
  const __m256i mod = _mm256_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a);
  const __m256i colourBytes = _mm256_set1_epi32(0x00FFFFFF);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    __m256i alo, ahi;
    const __m256i lo = premultiplied16<kModulate>(_mm256_unpacklo_epi8(sv, zero), mod, alo);
    const __m256i hi = premultiplied16<kModulate>(_mm256_unpackhi_epi8(sv, zero), mod, ahi);
    __m256i out;
    if (kAdd) {
      out = _mm256_adds_epu8(dv, _mm256_and_si256(_mm256_packus_epi16(lo, hi), colourBytes));
    } else {
      const __m256i dlo = _mm256_add_epi16(lo, div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), _mm256_sub_epi16(c255, alo))));
      const __m256i dhi = _mm256_add_epi16(hi, div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), _mm256_sub_epi16(c255, ahi))));
      out = _mm256_packus_epi16(dlo, dhi);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
  }
  return i;
}

// Two-texel-per-half blend of plainSpan (16-bit lanes), before the clear and opaque texels are picked out.
template <bool kSameOrder>
HUOYAN_AVX2 __m256i plainMix16(__m256i sv, __m256i dv) {
  const __m256i c255 = _mm256_set1_epi16(255);
  const __m256i a = alphaOf16(sv);
  if (kSameOrder) {
    const __m256i wa = _mm256_or_si256(_mm256_and_si256(a, colourLanes16()), _mm256_and_si256(c255, alphaLane16()));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sv, wa), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(dv, _mm256_sub_epi16(c255, a)), 8));
  }
  const __m256i colour =
      _mm256_add_epi16(dv, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(sv, dv), 1), _mm256_slli_epi16(a, 7)));
  const __m256i alpha = _mm256_add_epi16(a, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(c255, a), dv), 8));
  return _mm256_or_si256(_mm256_and_si256(colour, colourLanes16()), _mm256_and_si256(alpha, alphaLane16()));
}

template <bool kSameOrder>
__attribute__((target("avx2"))) int plainSpan8(const std::uint32_t* s, std::uint32_t* d, int n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i sa = _mm256_and_si256(sv, alphaBits);
    const __m256i clear = _mm256_cmpeq_epi32(sa, zero), opaque = _mm256_cmpeq_epi32(sa, alphaBits);
    const __m256i mixed = _mm256_packus_epi16(plainMix16<kSameOrder>(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero)),
                                              plainMix16<kSameOrder>(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero)));
    const __m256i out = _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(clear, dv), _mm256_and_si256(opaque, sv)),
                                        _mm256_andnot_si256(_mm256_or_si256(clear, opaque), mixed));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
  }
  return i;
}
#endif

// put<kAdd, kModulate> over n texels in a row, several at a time where the machine has vector registers:
// the same integer steps on every channel at once (a texel that adds nothing or is fully clear comes out
// as the pixel it was, as the one-at-a-time form leaves it).
template <bool kAdd, bool kModulate>
void putSpan(const std::uint32_t* s, std::uint32_t* d, int n, SDL_Color m) {
  int i = 0;
#if defined(HUOYAN_SOFT_AVX2)
  if (n >= 8 && hasAvx2()) i = putSpan8<kAdd, kModulate>(s, d, n, m);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(1), c255 = _mm_set1_epi16(255);
  // Lanes of two pixels in memory order: blue, green, red, alpha.
  const __m128i mod = _mm_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a);
  const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i colourBytes = _mm_set1_epi32(0x00FFFFFF);
  auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(x, _mm_add_epi16(ones, _mm_srli_epi16(x, 8))), 8); };
  // Two texels (16-bit lanes) modulated and premultiplied: colour by alpha, the alpha lane kept.
  auto texels = [&](__m128i t, __m128i& alpha) {
    if (kModulate) t = div255(_mm_mullo_epi16(t, mod));
    alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return div255(_mm_mullo_epi16(t, _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLane)));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i alo, ahi;
    const __m128i lo = texels(_mm_unpacklo_epi8(sv, zero), alo), hi = texels(_mm_unpackhi_epi8(sv, zero), ahi);
    __m128i out;
    if (kAdd) {
      out = _mm_adds_epu8(dv, _mm_and_si128(_mm_packus_epi16(lo, hi), colourBytes));
    } else {
      const __m128i dlo = _mm_add_epi16(lo, div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), _mm_sub_epi16(c255, alo))));
      const __m128i dhi = _mm_add_epi16(hi, div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), _mm_sub_epi16(c255, ahi))));
      out = _mm_packus_epi16(dlo, dhi);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < n; ++i) put<kAdd, kModulate>(s[i], d[i], m.r, m.g, m.b, m.a);
}

// plainSameOrder or plainOtherOrder over n texels in a row, several at a time where the machine has vector
// registers (a clear texel leaves the pixel, an opaque one replaces it, as one at a time).
template <bool kSameOrder>
void plainSpan(const std::uint32_t* s, std::uint32_t* d, int n) {
  int i = 0;
#if defined(HUOYAN_SOFT_AVX2)
  if (n >= 8 && hasAvx2()) i = plainSpan8<kSameOrder>(s, d, n);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255);
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  auto alphaOf = [](__m128i t) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
  // Two texels over two pixels (16-bit lanes: blue, green, red, alpha each).
  auto blend = [&](__m128i sv, __m128i dv) {
    const __m128i a = alphaOf(sv);
    if (kSameOrder) {
      // ((s * a) >> 8) + ((d * (255 - a)) >> 8), the alpha lane's texel weighted by 255 instead.
      const __m128i wa = _mm_or_si128(_mm_and_si128(a, colourLanes), _mm_and_si128(c255, alphaLane));
      return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, wa), 8), _mm_srli_epi16(_mm_mullo_epi16(dv, _mm_sub_epi16(c255, a)), 8));
    }
    // Colour: d + (((s - d) * a) >> 8), signed; (2 (s - d)) * (128 a) >> 16 is the same product shifted.
    const __m128i colour = _mm_add_epi16(dv, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(sv, dv), 1), _mm_slli_epi16(a, 7)));
    // Alpha: a + (((255 - a) * da) >> 8).
    const __m128i alpha = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(c255, a), dv), 8));
    return _mm_or_si128(_mm_and_si128(colour, colourLanes), _mm_and_si128(alpha, alphaLane));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i sa = _mm_and_si128(sv, alphaBits);
    const __m128i clear = _mm_cmpeq_epi32(sa, zero), opaque = _mm_cmpeq_epi32(sa, alphaBits);
    const __m128i mixed = _mm_packus_epi16(blend(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                                           blend(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)));
    const __m128i out = _mm_or_si128(_mm_or_si128(_mm_and_si128(clear, dv), _mm_and_si128(opaque, sv)),
                                     _mm_andnot_si128(_mm_or_si128(clear, opaque), mixed));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < n; ++i) {
    if (kSameOrder)
      plainSameOrder(s[i], d[i]);
    else
      plainOtherOrder(s[i], d[i]);
  }
}

// What a copy does to n texels of a row landing on n pixels (the texels in a row, already sampled).
void span(const SoftCanvas::Op& op, const std::uint32_t* s, std::uint32_t* d, int n) {
  if (op.plain) {
    if (op.image->format == SDL_PIXELFORMAT_ARGB8888)
      plainSpan<true>(s, d, n);
    else
      plainSpan<false>(s, d, n);
  } else if (op.add) {
    op.modulate ? putSpan<true, true>(s, d, n, op.mod) : putSpan<true, false>(s, d, n, op.mod);
  } else {
    op.modulate ? putSpan<false, true>(s, d, n, op.mod) : putSpan<false, false>(s, d, n, op.mod);
  }
}

// An unscaled copy of row sy, columns [sx, sx + n) to d: only the runs that show, an opaque run of a
// plain blend copied as it is.
void unscaledRow(const SoftCanvas::Op& op, int sy, int sx, int n, std::uint32_t* d) {
  const SoftImage& img = *op.image;
  const std::uint32_t* row = img.px.data() + static_cast<std::size_t>(sy) * img.w;
  const int end = sx + n;
  const SoftImage::Run* r = img.runs.data() + img.rows[sy];
  const SoftImage::Run* last = img.runs.data() + img.rows[sy + 1];
  for (; r != last && r->x1 <= sx; ++r) {
  }
  while (r != last && r->x0 < end) {
    int a = std::max(r->x0, sx), b = std::min(r->x1, end);
    if (op.plain) {
      if (r->opaque)
        std::memcpy(d + (a - sx), row + a, static_cast<std::size_t>(b - a) * 4);
      else
        span(op, row + a, d + (a - sx), b - a);
      ++r;
    } else {
      // Runs that touch are one span whatever their kind.
      for (++r; r != last && r->x0 == b && b < end; ++r) b = std::min(r->x1, end);
      span(op, row + a, d + (a - sx), b - a);
    }
  }
}

// Rows [y0, y1) of a turned copy: per row, the pixels whose centres lie inside the turned rectangle, each
// taking the texel under its centre.
void turnedRows(SDL_Surface* target, const SoftCanvas::Op& op, int y0, int y1) {
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  const SoftImage& img = *op.image;
  const SDL_Rect &s = op.s, &d = op.d;
  const double c = op.cosA, sn = op.sinA;
  const int iw = static_cast<int>(op.w), ih = static_cast<int>(op.h);
  const std::uint64_t incx = (static_cast<std::uint64_t>(s.w) << 16) / static_cast<std::uint64_t>(iw);
  const std::uint64_t incy = (static_cast<std::uint64_t>(s.h) << 16) / static_cast<std::uint64_t>(ih);
  thread_local std::vector<std::uint32_t> sampled;
  sampled.resize(static_cast<std::size_t>(d.w));
  // The x (pixel index) interval where a + x * k lies in [0, len).
  auto within = [](double a, double k, double len, double& lo, double& hi) {
    if (std::abs(k) < 1e-12) {
      if (a < 0 || a >= len) lo = 1, hi = 0;
      return;
    }
    double p = -a / k, q = (len - a) / k;
    if (p > q) std::swap(p, q);
    lo = std::max(lo, p), hi = std::min(hi, q);
  };
  for (int y = y0; y < y1; ++y) {
    const double dv = y + 0.5 - op.cy, du0 = 0.5 - op.cx;
    // Along the rectangle (u, v from its top-left corner, before turning) at pixel x: a + x * k.
    const double au = du0 * c + dv * sn - op.ox, av = -du0 * sn + dv * c - op.oy;
    double lo = d.x, hi = d.x + d.w;
    within(au, c, op.w, lo, hi);
    within(av, -sn, op.h, lo, hi);
    int x0 = static_cast<int>(std::ceil(lo - 1e-9)), x1 = static_cast<int>(std::ceil(hi - 1e-9));
    x0 = std::max(x0, d.x), x1 = std::min(x1, d.x + d.w);
    if (x0 >= x1) continue;
    const int n = x1 - x0;
    for (int i = 0; i < n; ++i) {
      const double x = x0 + i;
      // The pixel of the picture scaled to the rectangle, then its texel as SDL's scaling picks it.
      const int px = std::clamp(static_cast<int>(au + x * c), 0, iw - 1), py = std::clamp(static_cast<int>(av - x * sn), 0, ih - 1);
      int tx = static_cast<int>((incx / 2 + incx * static_cast<std::uint64_t>(px)) >> 16);
      int ty = static_cast<int>((incy / 2 + incy * static_cast<std::uint64_t>(py)) >> 16);
      if (op.flipH) tx = s.w - 1 - tx;
      if (op.flipV) ty = s.h - 1 - ty;
      sampled[static_cast<std::size_t>(i)] = img.px[static_cast<std::size_t>(s.y + ty) * img.w + s.x + tx];
    }
    span(op, sampled.data(), reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * target->pitch) + x0, n);
  }
}

// The copy's target rows [y0, y1) (already within the copy).
void rows(SDL_Surface* target, const SoftCanvas::Op& op, int y0, int y1) {
  if (op.turn) return turnedRows(target, op, y0, y1);
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  auto rowAt = [&](int y) { return reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * target->pitch); };
  const SoftImage& img = *op.image;
  const SDL_Rect &s = op.s, &d = op.d;
  if (!op.whole && s.w == d.w && s.h == d.h) {
    for (int y = y0; y < y1; ++y) unscaledRow(op, s.y + (y - d.y), s.x, d.w, rowAt(y) + d.x);
    return;
  }
  // Nearest sampling in SDL's 16.16 steps, starting half a step in; a copy scaled past the output's edge is
  // scaled whole and only its part within cut lands.
  const std::uint64_t incy = (static_cast<std::uint64_t>(s.h) << 16) / static_cast<std::uint64_t>(d.h);
  const std::uint64_t incx = (static_cast<std::uint64_t>(s.w) << 16) / static_cast<std::uint64_t>(d.w);
  const SDL_Rect& out = op.whole ? op.cut : d;
  thread_local std::vector<std::uint32_t> sampled;
  sampled.resize(static_cast<std::size_t>(out.w));
  for (int y = y0; y < y1; ++y) {
    const std::uint64_t posy = incy / 2 + incy * static_cast<std::uint64_t>(y - d.y);
    const std::uint32_t* srow = img.px.data() + static_cast<std::size_t>(s.y + static_cast<int>(posy >> 16)) * img.w + s.x;
    std::uint64_t posx = incx / 2 + incx * static_cast<std::uint64_t>(out.x - d.x);
    for (int x = 0; x < out.w; ++x, posx += incx) sampled[static_cast<std::size_t>(x)] = srow[posx >> 16];
    span(op, sampled.data(), rowAt(y) + out.x, out.w);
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
  img.rows.reserve(static_cast<std::size_t>(h) + 1);
  for (int y = 0; y < h; ++y) {
    img.rows.push_back(static_cast<std::uint32_t>(img.runs.size()));
    const std::uint32_t* row = img.px.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w;) {
      const std::uint32_t a = row[x] >> 24;
      int e = x + 1;
      if (a == 0) {
        while (e < w && (row[e] >> 24) == 0) ++e;
      } else {
        const bool opaque = a == 255;
        while (e < w && (row[e] >> 24) != 0 && ((row[e] >> 24) == 255) == opaque) ++e;
        img.runs.push_back(SoftImage::Run{x, e, opaque});
      }
      x = e;
    }
  }
  img.rows.push_back(static_cast<std::uint32_t>(img.runs.size()));
  return img;
}

namespace {

// The copy SDL would make, cut and rounded as SDL does; false when SDL must make it, true with op.d empty
// when nothing is drawn.
bool prepare(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
             const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend, SoftCanvas::Op& op) {
  op = SoftCanvas::Op{&image, {}, {}, mod, blend == SDL_BLENDMODE_ADD, false, false, false, {}, false, 0};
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
  if (op.d.w <= 0 || op.d.h <= 0) return;
  if (op.lut) {
    auto* base = static_cast<std::uint8_t*>(target->pixels);
    const std::uint8_t* t = op.lut->data();
    for (int y = std::max(op.d.y, y0); y < std::min(op.d.y + op.d.h, y1); ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * target->pitch) + op.d.x;
      for (int x = 0; x < op.d.w; ++x) {
        const std::uint32_t p = row[x];
        row[x] = std::uint32_t(t[p & 0xFF]) | std::uint32_t(t[256 + ((p >> 8) & 0xFF)]) << 8 |
                 std::uint32_t(t[512 + ((p >> 16) & 0xFF)]) << 16 | std::uint32_t(t[768 + (p >> 24)]) << 24;
      }
    }
    return;
  }
  if (op.fill) {
    auto* base = static_cast<std::uint8_t*>(target->pixels);
    for (int y = std::max(op.d.y, y0); y < std::min(op.d.y + op.d.h, y1); ++y) {
      std::uint32_t* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * target->pitch) + op.d.x;
      int x = 0;
#if defined(__SSE2__)
      const __m128i v = _mm_set1_epi32(static_cast<int>(op.pixel));
      for (; x + 4 <= op.d.w; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), v);
#endif
      for (; x < op.d.w; ++x) row[x] = op.pixel;
    }
    return;
  }
  const SDL_Rect& out = op.whole ? op.cut : op.d;
  const int first = std::max(out.y, y0), last = std::min(out.y + out.h, y1);
  if (first < last) rows(target, op, first, last);
}

}  // namespace

bool softCopy(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
              const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
  SoftCanvas::Op op;
  if (!prepare(target, clip, image, src, dst, mod, blend, op)) return false;
  run(target, op, 0, target->h);
  return true;
}

// Worker threads that, with the calling thread, take the bands of rows of the queue one by one until none
// is left: a thread the system keeps waiting holds up at most the one band it took, and one that wakes
// after the others have drawn everything finds nothing left and holds up nobody.
struct SoftCanvas::Pool {
  struct Job {
    SDL_Surface* target = nullptr;
    const std::vector<Op>* ops = nullptr;
    const std::vector<std::uint32_t>* banded = nullptr;
    const std::vector<std::uint32_t>* bandStart = nullptr;
    unsigned count = 0;
    int height = 0;
  };

  explicit Pool(unsigned threads) : threads(threads) {
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back([this] { work(); });
  }
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    start.notify_all();
    for (auto& w : workers) w.join();
  }
  // Draws bands of job (of draw number gen) until none is left or another draw has begun.
  void bands(const Job& j, std::uint32_t gen) {
    for (;;) {
      // The draw's number and its next band in one word: a band is only taken for its own draw.
      std::uint64_t v = next.load(std::memory_order_acquire);
      std::uint32_t b;
      do {
        if (static_cast<std::uint32_t>(v >> 32) != gen) return;
        b = static_cast<std::uint32_t>(v);
        if (b >= j.count) return;
      } while (!next.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel));
      const int y0 = static_cast<int>(b) * j.height, y1 = std::min(y0 + j.height, j.target->h);
      for (std::uint32_t i = (*j.bandStart)[b]; i < (*j.bandStart)[b + 1]; ++i)
        run(j.target, (*j.ops)[(*j.banded)[i]], y0, y1);
      if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == j.count) {
        std::lock_guard<std::mutex> lock(mutex);
        finished.notify_one();
      }
    }
  }
  void work() {
    std::uint32_t seen = 0;
    for (;;) {
      Job j;
      {
        std::unique_lock<std::mutex> lock(mutex);
        start.wait(lock, [&] { return stopping || generation != seen; });
        if (stopping) return;
        seen = generation;
        j = job;
      }
      bands(j, seen);
    }
  }
  void drawAll(const Job& j) {
    std::uint32_t gen;
    {
      std::lock_guard<std::mutex> lock(mutex);
      job = j;
      gen = ++generation;
      done.store(0, std::memory_order_relaxed);
      next.store(static_cast<std::uint64_t>(gen) << 32, std::memory_order_release);
    }
    start.notify_all();
    bands(j, gen);
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return done.load(std::memory_order_acquire) == j.count; });
  }

  unsigned threads;
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable start, finished;
  std::uint32_t generation = 0;
  bool stopping = false;
  Job job;
  std::atomic<std::uint64_t> next{0};
  std::atomic<unsigned> done{0};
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

bool SoftCanvas::copyTurned(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
                            const SDL_FRect& dst, double angle, bool flipH, bool flipV, SDL_Color mod, SDL_BlendMode blend) {
  if (!target || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) return false;
  if (target->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (image.format != SDL_PIXELFORMAT_ARGB8888 && image.format != SDL_PIXELFORMAT_ABGR8888) return false;
  SDL_Rect s{0, 0, image.w, image.h};
  if (src && !intersect(*src, SDL_Rect{0, 0, image.w, image.h}, s)) return true;
  if (!(dst.w > 0 && dst.h > 0) || s.w <= 0 || s.h <= 0) return true;
  Op op{};
  op.image = &image;
  op.s = s;
  op.mod = mod;
  op.add = blend == SDL_BLENDMODE_ADD;
  op.modulate = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
  op.plain = !op.add && !op.modulate;
  op.turn = true;
  op.flipH = flipH;
  op.flipV = flipV;
  // As SDL places it: the rectangle in whole pixels, cut toward zero, turned about the point half the
  // asked size in from its corner.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  op.w = static_cast<int>(dst.w);
  op.h = static_cast<int>(dst.h);
  if (op.w <= 0 || op.h <= 0) return true;
  op.cx = x + dst.w * 0.5;
  op.cy = y + dst.h * 0.5;
  op.ox = x - op.cx;
  op.oy = y - op.cy;
  const double r = angle * 3.14159265358979323846 / 180.0;
  op.cosA = std::cos(r);
  op.sinA = std::sin(r);
  const double reach = std::hypot(std::max(-op.ox, op.w + op.ox), std::max(-op.oy, op.h + op.oy));
  const double ex = std::min(reach, std::abs(op.w * op.cosA) + std::abs(op.h * op.sinA));
  const double ey = std::min(reach, std::abs(op.w * op.sinA) + std::abs(op.h * op.cosA));
  const double bx0 = std::floor(op.cx - ex), by0 = std::floor(op.cy - ey);
  const double bx1 = std::ceil(op.cx + ex), by1 = std::ceil(op.cy + ey);
  if (bx1 <= 0 || by1 <= 0 || bx0 >= target->w || by0 >= target->h) return true;
  // SDL places a turned copy that reaches past the output's edge its own way: left to SDL (few are).
  if (bx0 < 0 || by0 < 0 || bx1 > target->w || by1 > target->h) return false;
  SDL_Rect box{static_cast<int>(bx0), static_cast<int>(by0), static_cast<int>(bx1 - bx0), static_cast<int>(by1 - by0)};
  if (!intersect(box, clip, op.d)) return true;
  if (target_ && target_ != target) draw();
  target_ = target;
  onlyAdds_ = onlyAdds_ && op.add;
  ops_.push_back(op);
  return true;
}

SoftLut softFillLut(SDL_BlendMode mode, SDL_Color c) {
  SoftLut lut(1024);
  for (int i = 0; i < 1024; ++i) lut[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i & 0xFF);  // unchanged if SDL fails
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return lut;
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  for (std::uint32_t v = 0; v < 256; ++v) px[v] = v * 0x01010101u;
  if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(s)) {
    SDL_SetRenderDrawBlendMode(r, mode);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, nullptr);
    SDL_RenderFlush(r);
    for (int v = 0; v < 256; ++v)
      for (int ch = 0; ch < 4; ++ch) lut[static_cast<std::size_t>(ch * 256 + v)] = static_cast<std::uint8_t>(px[v] >> (8 * ch));
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(s);
  return lut;
}

SoftImage softStretchedLinear(const std::uint8_t* rgba, int w, int h, int outW, int outH) {
  SoftImage out;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Texture* t = r && picture ? SDL_CreateTextureFromSurface(r, picture) : nullptr;
  if (t) {
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderFlush(r);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(outW) * outH * 4);
    for (int y = 0; y < outH; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(target->pixels) + static_cast<std::size_t>(y) * target->pitch);
      for (int x = 0; x < outW; ++x) {
        std::uint8_t* b = &bytes[(static_cast<std::size_t>(y) * outW + x) * 4];
        b[0] = static_cast<std::uint8_t>(row[x] >> 16), b[1] = static_cast<std::uint8_t>(row[x] >> 8);
        b[2] = static_cast<std::uint8_t>(row[x]), b[3] = static_cast<std::uint8_t>(row[x] >> 24);
      }
    }
    // Unmodulated, SDL blends the stretched picture with the blender of the texture's own format.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    out = softImageOf(bytes.data(), outW, outH, outW * 4, format);
  }
  if (t) SDL_DestroyTexture(t);
  if (r) SDL_DestroyRenderer(r);
  if (picture) SDL_FreeSurface(picture);
  if (target) SDL_FreeSurface(target);
  return out;
}

void SoftCanvas::mapPixels(SDL_Surface* target, const SDL_Rect& rect, const SoftLut& lut) {
  SDL_Rect d;
  if (!intersect(rect, SDL_Rect{0, 0, target->w, target->h}, d)) return;
  if (target_ && target_ != target) draw();
  target_ = target;
  onlyAdds_ = false;
  Op op{};
  op.d = d;
  op.lut = &lut;
  ops_.push_back(op);
}

SDL_Rect softFillArea(const SDL_FRect& r) {
  return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1), std::max(static_cast<int>(r.h), 1)};
}

void SoftCanvas::fill(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t pixel) {
  SDL_Rect d;
  if (!intersect(rect, SDL_Rect{0, 0, target->w, target->h}, d)) return;
  if (target_ && target_ != target) draw();
  target_ = target;
  onlyAdds_ = false;
  Op op{};
  op.d = d;
  op.fill = true;
  op.pixel = pixel;
  ops_.push_back(op);
}

void SoftCanvas::draw() {
  if (ops_.empty()) return;
  // A few small copies are not worth waking the threads for.
  std::size_t pixels = 0;
  for (const Op& op : ops_) pixels += static_cast<std::size_t>(op.d.w) * static_cast<std::size_t>(op.d.h);
  if (!pool_ || pixels < 64 * 1024) {
    for (const Op& op : ops_) run(target_, op, 0, target_->h);
  } else {
    // Several bands a thread, so that threads the system runs late leave their share to the others; each
    // band draws the copies over it in order.
    const int h = target_->h;
    const int height = std::max(16, (h + static_cast<int>(pool_->threads) * 4 - 1) / (static_cast<int>(pool_->threads) * 4));
    const unsigned count = static_cast<unsigned>((h + height - 1) / height);
    bandStart_.assign(count + 1, 0);
    auto span = [&](const Op& op, unsigned& b0, unsigned& b1) {
      const SDL_Rect& out = op.whole ? op.cut : op.d;
      b0 = static_cast<unsigned>(std::clamp(out.y, 0, h - 1) / height);
      b1 = static_cast<unsigned>(std::clamp(out.y + out.h - 1, 0, h - 1) / height);
    };
    for (const Op& op : ops_) {
      unsigned b0, b1;
      span(op, b0, b1);
      for (unsigned b = b0; b <= b1; ++b) ++bandStart_[b + 1];
    }
    for (unsigned b = 0; b < count; ++b) bandStart_[b + 1] += bandStart_[b];
    banded_.resize(bandStart_[count]);
    fill_.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (std::uint32_t i = 0; i < ops_.size(); ++i) {
      unsigned b0, b1;
      span(ops_[i], b0, b1);
      for (unsigned b = b0; b <= b1; ++b) banded_[fill_[b]++] = i;
    }
    pool_->drawAll(Pool::Job{target_, &ops_, &banded_, &bandStart_, count, height});
  }
  ops_.clear();
  onlyAdds_ = true;
}

}  // namespace eng
