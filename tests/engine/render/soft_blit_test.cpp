// Copies written straight into the software renderer's surface give exactly SDL's pixels: random
// textures, texel rectangles, target rectangles (scaled up and down, fractional, cut by the clip and by the
// output's edge), colours, both blend modes and both texture formats, each copy made once by SDL and once
// by softCopy (or by SDL where softCopy declines), and the two surfaces compared.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/soft_blit.h"

namespace {

struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // A random pixel each, or (flat) one random colour all over.
  Target(int w, int h, std::uint32_t seed, bool flat = false) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    std::mt19937 rng(seed);
    auto* px = static_cast<std::uint32_t*>(surface->pixels);
    const std::uint32_t one = 0xFF000000u | (rng() & 0xFFFFFFu);
    for (int i = 0; i < w * h; ++i) px[i] = flat ? one : 0xFF000000u | (rng() & 0xFFFFFFu);
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

struct Picture {
  std::vector<std::uint8_t> rgba;
  int w, h;
};

// From RGBA bytes, as the art is uploaded, or (argb) from an ARGB surface, as the text's glyphs are.
SDL_Texture* textureOf(SDL_Renderer* r, Picture& p, bool argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.w, p.h, 32, p.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (argb) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

void sdlCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* clip, const SDL_Rect* src, const SDL_FRect& dst,
             SDL_Color c, SDL_BlendMode blend) {
  SDL_RenderSetClipRect(r, clip);
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_SetTextureBlendMode(t, blend);
  SDL_RenderCopyF(r, t, src, &dst);
  SDL_RenderFlush(r);
}

// Draws `count` random copies on both targets: by SDL on one, and on the other by softCopy one at a time
// (queued on canvas when given, drawn before SDL makes a copy it declines). Returns the copies not left to SDL.
int drawBoth(Target& bySdl, Target& bySoft, int count, std::uint32_t seed, eng::SoftCanvas* canvas) {
  const int kW = bySdl.surface->w, kH = bySdl.surface->h;
  std::mt19937 rng(seed);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  int soft = 0;
  std::vector<SDL_Texture*> kept;
  std::vector<std::unique_ptr<eng::SoftImage>> images;  // live until the canvas has drawn
  for (int n = 0; n < count; ++n) {
    Picture p{{}, uni(1, 40), uni(1, 40)};
    p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
    for (std::size_t i = 0; i < p.rgba.size(); ++i) {
      const int pick = uni(0, 9);  // alpha often fully clear or fully set, as in painted art
      p.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? (pick < 3 ? 0 : pick < 6 ? 255 : uni(0, 255)) : uni(0, 255));
    }
    const bool argb = uni(0, 1);
    SDL_Texture* a = textureOf(bySdl.renderer, p, argb);
    SDL_Texture* b = textureOf(bySoft.renderer, p, argb);
    Uint32 format = 0;
    SDL_QueryTexture(b, &format, nullptr, nullptr, nullptr);
    images.push_back(std::make_unique<eng::SoftImage>(eng::softImageOf(p.rgba.data(), p.w, p.h, p.w * 4, format)));

    SDL_Rect src{uni(-3, p.w - 1), uni(-3, p.h - 1), uni(1, p.w + 3), uni(1, p.h + 3)};
    const bool wholeTexture = uni(0, 2) == 0;
    const int kind = uni(0, 3);  // 0: unscaled, whole pixels; 1: fractional; 2: scaled; 3: far out
    const int sw = wholeTexture ? p.w : src.w, sh = wholeTexture ? p.h : src.h;
    SDL_FRect dst;
    if (kind == 0) dst = {float(uni(-20, kW)), float(uni(-20, kH)), float(sw), float(sh)};
    else if (kind == 1) dst = {real(-20, kW), real(-20, kH), sw + real(-0.9f, 0.9f), sh + real(-0.9f, 0.9f)};
    else if (kind == 2) dst = {real(-30, kW), real(-30, kH), real(0.5f, 90), real(0.5f, 90)};
    else dst = {real(-200, -100), real(-10, kH), real(1, 50), real(1, 50)};
    SDL_Color c{255, 255, 255, 255};
    if (uni(0, 1)) c = SDL_Color{Uint8(uni(0, 255)), Uint8(uni(0, 255)), Uint8(uni(0, 255)), Uint8(uni(0, 255))};
    else if (uni(0, 1)) c.a = Uint8(uni(0, 255));
    const SDL_BlendMode blend = uni(0, 1) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Rect clipRect{uni(-10, kW / 2), uni(-10, kH / 2), uni(0, kW), uni(0, kH)};
    const bool clipped = uni(0, 2) == 0;
    const SDL_Rect* clip = clipped ? &clipRect : nullptr;

    sdlCopy(bySdl.renderer, a, clip, wholeTexture ? nullptr : &src, dst, c, blend);
    SDL_Rect inside{0, 0, kW, kH};
    if (clipped && !SDL_IntersectRect(&clipRect, &inside, &inside)) inside = SDL_Rect{0, 0, 0, 0};
    const SDL_Rect* part = wholeTexture ? nullptr : &src;
    const bool drawn = canvas ? canvas->copy(bySoft.surface, inside, *images.back(), part, dst, c, blend)
                              : eng::softCopy(bySoft.surface, inside, *images.back(), part, dst, c, blend);
    if (drawn) {
      ++soft;
    } else {
      if (canvas) canvas->draw();
      sdlCopy(bySoft.renderer, b, clip, part, dst, c, blend);
    }
    kept.push_back(a);
    kept.push_back(b);
  }
  if (canvas) canvas->draw();
  for (SDL_Texture* t : kept) SDL_DestroyTexture(t);
  return soft;
}

bool samePixels(const Target& x, const Target& y) {
  return std::memcmp(x.surface->pixels, y.surface->pixels, std::size_t(x.surface->pitch) * x.surface->h) == 0;
}

TEST(SoftCopy, DrawsTheSamePixelsAsSdl) {
  // In small runs, so that a difference is found near the copy that made it.
  Target bySdl(160, 120, 5), bySoft(160, 120, 5);
  int soft = 0;
  for (int run = 0; run < 300; ++run) {
    soft += drawBoth(bySdl, bySoft, 10, 1234u + run, nullptr);
    ASSERT_TRUE(samePixels(bySdl, bySoft)) << "in run " << run;
  }
  EXPECT_GT(soft, 2700);  // nearly every copy is made straight
}

// Queued copies drawn in bands on several threads land exactly as drawn one by one.
TEST(SoftCopy, QueuedCopiesDrawnInBandsAreTheSame) {
  Target bySdl(300, 400, 9), bySoft(300, 400, 9);
  eng::SoftCanvas canvas(4);
  const int soft = drawBoth(bySdl, bySoft, 2000, 99u, &canvas);
  EXPECT_TRUE(samePixels(bySdl, bySoft));
  EXPECT_GT(soft, 1800);
}

// A turned copy cannot give SDL's pixels exactly (SDL scales the picture, turns the scaled one with its own
// rounding and copies that), but nothing moves by more than a pixel: copy by copy on the same flat
// background, all but a few outline pixels are within 2 of SDL's pixel there or of one next to it.
TEST(SoftCopy, TurnedCopiesLandWithinAPixelOfSdls) {
  const int kW = 120, kH = 100;
  std::mt19937 rng(4242);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  long long covered = 0, offHere = 0, offEverywhere = 0;
  int drawn = 0;
  for (int n = 0; n < 400; ++n) {
    Target bySdl(kW, kH, 1000u + n, true), bySoft(kW, kH, 1000u + n, true);
    // Painted art: patches of one colour (a few texels wide), some clear, some partly.
    Picture p{{}, uni(4, 40), uni(4, 40)};
    p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
    const int cell = uni(3, 6);
    std::vector<std::uint32_t> colours(64);
    for (auto& k : colours) {
      const int pick = uni(0, 9);
      k = (rng() & 0xFFFFFFu) | (std::uint32_t(pick < 2 ? 0 : pick < 8 ? 255 : uni(1, 254)) << 24);
    }
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        const std::uint32_t k = colours[static_cast<std::size_t>((y / cell) * 8 + (x / cell)) % colours.size()];
        std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.w + x) * 4];
        px[0] = Uint8(k), px[1] = Uint8(k >> 8), px[2] = Uint8(k >> 16), px[3] = Uint8(k >> 24);
      }
    const bool argb = uni(0, 1);
    SDL_Texture* a = textureOf(bySdl.renderer, p, argb);
    SDL_Texture* b = textureOf(bySoft.renderer, p, argb);
    Uint32 format = 0;
    SDL_QueryTexture(b, &format, nullptr, nullptr, nullptr);
    const eng::SoftImage image = eng::softImageOf(p.rgba.data(), p.w, p.h, p.w * 4, format);
    const bool part = uni(0, 2) == 0;
    SDL_Rect src{uni(0, p.w / 2), uni(0, p.h / 2), 0, 0};
    src.w = uni(1, p.w - src.x), src.h = uni(1, p.h - src.y);
    const int sw = part ? src.w : p.w, sh = part ? src.h : p.h;
    const float scale = uni(0, 1) ? 1.0f : real(0.5f, 2.5f);
    const SDL_FRect dst{real(-10, kW - 10), real(-10, kH - 10), sw * scale * real(0.8f, 1.25f), sh * scale * real(0.8f, 1.25f)};
    double angle = real(-360, 360);
    if (std::abs(std::remainder(angle, 90.0)) < 0.01) angle += 1;
    const bool flipH = uni(0, 3) == 0, flipV = uni(0, 5) == 0;
    SDL_Color c{255, 255, 255, 255};
    if (uni(0, 1)) c = SDL_Color{Uint8(uni(0, 255)), Uint8(uni(0, 255)), Uint8(uni(0, 255)), Uint8(uni(1, 255))};
    const SDL_BlendMode blend = uni(0, 1) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_Rect clip{uni(0, 20), uni(0, 20), uni(60, kW), uni(50, kH)};
    const bool clipped = uni(0, 2) == 0;

    SDL_RenderSetClipRect(bySdl.renderer, clipped ? &clip : nullptr);
    SDL_SetTextureColorMod(a, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(a, c.a);
    SDL_SetTextureBlendMode(a, blend);
    const int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(bySdl.renderer, a, part ? &src : nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_RenderFlush(bySdl.renderer);
    SDL_Rect inside{0, 0, kW, kH};
    if (clipped) SDL_IntersectRect(&clip, &inside, &inside);
    eng::SoftCanvas canvas(2);
    if (!canvas.copyTurned(bySoft.surface, inside, image, part ? &src : nullptr, dst, angle, flipH, flipV, c, blend)) {
      // Only a copy reaching past the output's edge is left to SDL.
      const double reach = std::hypot(dst.w, dst.h);
      EXPECT_TRUE(dst.x + dst.w * 0.5 - reach < 1 || dst.y + dst.h * 0.5 - reach < 1 ||
                  dst.x + dst.w * 0.5 + reach > kW - 1 || dst.y + dst.h * 0.5 + reach > kH - 1);
      SDL_DestroyTexture(a);
      SDL_DestroyTexture(b);
      continue;
    }
    canvas.draw();
    ++drawn;

    // Against the untouched background: which pixels either copy changed.
    Target background(kW, kH, 1000u + n, true);
    auto pixel = [](const Target& t, int x, int y) { return static_cast<const std::uint32_t*>(t.surface->pixels)[y * t.surface->pitch / 4 + x]; };
    auto close = [](std::uint32_t u, std::uint32_t v) {
      for (int sh = 0; sh < 32; sh += 8)
        if (std::abs(static_cast<int>((u >> sh) & 0xFF) - static_cast<int>((v >> sh) & 0xFF)) > 2) return false;
      return true;
    };
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const std::uint32_t ours = pixel(bySoft, x, y), theirs = pixel(bySdl, x, y);
        covered += theirs != pixel(background, x, y);
        if (close(ours, theirs)) continue;
        ++offHere;
        bool nearby = false;
        for (int dy = -1; dy <= 1 && !nearby; ++dy)
          for (int dx = -1; dx <= 1 && !nearby; ++dx) {
            const int nx = x + dx, ny = y + dy;
            nearby = nx >= 0 && ny >= 0 && nx < kW && ny < kH && close(ours, pixel(bySdl, nx, ny));
          }
        offEverywhere += !nearby;
      }
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
  }
  EXPECT_GT(drawn, 150);
  // Measured: 70 of 40,362 changed pixels are not within 2 of SDL's pixel or a neighbour's (single
  // pixels on the outline of thin or tiny copies, drawn by one and not the other), 12,542 are more than 2 off
  // at their own place (next to an edge between texels, moved by a pixel).
  EXPECT_LT(static_cast<double>(offEverywhere), 0.005 * static_cast<double>(covered)) << offEverywhere << " of " << covered;
  EXPECT_LT(static_cast<double>(offHere), 0.4 * static_cast<double>(covered)) << offHere << " of " << covered;
  EXPECT_GT(covered, 20000);
}

// The screen grade's tint and lift, passed through tables of SDL's own fills, leave SDL's pixels: random
// colours over random pixels (alpha too), some cut by the clip.
TEST(SoftCopy, GradeTablesGiveSdlsFills) {
  std::mt19937 rng(31);
  for (int n = 0; n < 40; ++n) {
    Target bySdl(90, 70, 500u + n), bySoft(90, 70, 500u + n);
    auto* px = static_cast<std::uint32_t*>(bySdl.surface->pixels);
    auto* same = static_cast<std::uint32_t*>(bySoft.surface->pixels);
    for (int i = 0; i < 90 * 70; ++i) px[i] = same[i] = (px[i] & 0xFFFFFFu) | (rng() << 24);
    const SDL_BlendMode mode = n % 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_MOD;
    const SDL_Color c{Uint8(rng()), Uint8(rng()), Uint8(rng()), 255};
    const SDL_Rect area{int(rng() % 30), int(rng() % 30), 20 + int(rng() % 70), 20 + int(rng() % 50)};
    SDL_SetRenderDrawBlendMode(bySdl.renderer, mode);
    SDL_SetRenderDrawColor(bySdl.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(bySdl.renderer, &area);
    SDL_RenderFlush(bySdl.renderer);
    eng::SoftCanvas canvas(2);
    const eng::SoftLut lut = eng::softFillLut(mode, c);
    canvas.mapPixels(bySoft.surface, area, lut);
    canvas.draw();
    ASSERT_TRUE(samePixels(bySdl, bySoft)) << "fill " << n;
  }
}

// The vignette stretched once and then blended leaves the pixels SDL's linear stretched copy leaves, at
// every alpha.
TEST(SoftCopy, StretchedOnceThenBlendedIsSdlsStretchedCopy) {
  std::mt19937 rng(8);
  Picture p{{}, 27, 48};
  p.rgba.resize(27 * 48 * 4);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 27; ++x) {
      std::uint8_t* q = &p.rgba[(static_cast<std::size_t>(y) * 27 + x) * 4];
      q[0] = Uint8(x * 9), q[1] = Uint8(y * 5), q[2] = Uint8(rng() % 40), q[3] = Uint8(std::min(255, (x + y) * 4));
    }
  for (const Uint8 alpha : {Uint8(255), Uint8(128), Uint8(90), Uint8(1)}) {
    for (const SDL_Rect at : {SDL_Rect{0, 0, 160, 120}, SDL_Rect{13, 4, 101, 97}}) {
      Target bySdl(160, 120, alpha), bySoft(160, 120, alpha);
      SDL_Texture* t = textureOf(bySdl.renderer, p, false);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      SDL_SetTextureAlphaMod(t, alpha);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      const SDL_FRect to{float(at.x), float(at.y), float(at.w), float(at.h)};
      SDL_RenderCopyF(bySdl.renderer, t, nullptr, &to);
      SDL_RenderFlush(bySdl.renderer);
      SDL_DestroyTexture(t);
      const eng::SoftImage stretched = eng::softStretchedLinear(p.rgba.data(), p.w, p.h, at.w, at.h);
      ASSERT_EQ(stretched.w, at.w);
      eng::SoftCanvas canvas(2);
      ASSERT_TRUE(canvas.copy(bySoft.surface, SDL_Rect{0, 0, 160, 120}, stretched, nullptr, to,
                              SDL_Color{255, 255, 255, alpha}, SDL_BLENDMODE_BLEND));
      canvas.draw();
      EXPECT_TRUE(samePixels(bySdl, bySoft)) << "alpha " << int(alpha) << " at " << at.x << "," << at.y;
    }
  }
}

// The frame's clear and background fill, set in bands, leave SDL's pixels: rectangles at fractional
// places and sizes, thinner than a pixel, partly or wholly outside the output.
TEST(SoftCopy, FillsAsSdlClearsAndFills) {
  Target bySdl(200, 150, 3), bySoft(200, 150, 3);
  eng::SoftCanvas canvas(3);
  std::mt19937 rng(77);
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int n = 0; n < 400; ++n) {
    const Uint8 r = Uint8(rng()), g = Uint8(rng()), b = Uint8(rng());
    SDL_SetRenderDrawBlendMode(bySdl.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(bySdl.renderer, r, g, b, 255);
    const Uint32 pixel = SDL_MapRGBA(bySoft.surface->format, r, g, b, 255);
    if (n % 50 == 0) {
      SDL_RenderClear(bySdl.renderer);
      canvas.fill(bySoft.surface, SDL_Rect{0, 0, 200, 150}, pixel);
    } else {
      const SDL_FRect area{real(-30, 210), real(-30, 160), real(0.01f, 120), real(0.01f, 120)};
      SDL_RenderFillRectF(bySdl.renderer, &area);
      canvas.fill(bySoft.surface, eng::softFillArea(area), pixel);
    }
    SDL_RenderFlush(bySdl.renderer);
    if (n % 7 == 0) canvas.draw();  // some drawn alone, some queued with others
  }
  canvas.draw();
  EXPECT_TRUE(samePixels(bySdl, bySoft));
}

}  // namespace
