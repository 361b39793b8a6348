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
  Target(int w, int h, std::uint32_t seed) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    std::mt19937 rng(seed);
    auto* px = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < w * h; ++i) px[i] = 0xFF000000u | (rng() & 0xFFFFFFu);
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

}  // namespace
