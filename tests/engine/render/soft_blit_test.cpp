// Copies written straight into the software renderer's surface give exactly SDL's pixels: random
// textures, texel rectangles, target rectangles (scaled up and down, fractional, cut by the clip and by the
// output's edge), colours and both blend modes, each copy made once by SDL and once by softCopy (or by SDL
// where softCopy declines), and the two surfaces compared.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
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

SDL_Texture* textureOf(SDL_Renderer* r, Picture& p) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.rgba.data(), p.w, p.h, 32, p.w * 4, SDL_PIXELFORMAT_RGBA32);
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

TEST(SoftCopy, DrawsTheSamePixelsAsSdl) {
  constexpr int kW = 160, kH = 120;
  Target bySdl(kW, kH, 5), bySoft(kW, kH, 5);
  std::mt19937 rng(1234);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  int soft = 0, declined = 0;
  for (int n = 0; n < 3000; ++n) {
    Picture p{{}, uni(1, 40), uni(1, 40)};
    p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
    for (std::size_t i = 0; i < p.rgba.size(); ++i) {
      const int pick = uni(0, 9);  // alpha often fully clear or fully set, as in painted art
      p.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? (pick < 3 ? 0 : pick < 6 ? 255 : uni(0, 255)) : uni(0, 255));
    }
    SDL_Texture* a = textureOf(bySdl.renderer, p);
    SDL_Texture* b = textureOf(bySoft.renderer, p);
    const eng::SoftImage img = eng::softImageOf(p.rgba.data(), p.w, p.h, p.w * 4);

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
    if (clipped) SDL_IntersectRect(&clipRect, &inside, &inside) || (inside = SDL_Rect{0, 0, 0, 0}, true);
    if (eng::softCopy(bySoft.surface, inside, img, wholeTexture ? nullptr : &src, dst, c, blend)) {
      ++soft;
    } else {
      ++declined;
      sdlCopy(bySoft.renderer, b, clip, wholeTexture ? nullptr : &src, dst, c, blend);
    }
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
    const bool same = std::memcmp(bySdl.surface->pixels, bySoft.surface->pixels, std::size_t(bySdl.surface->pitch) * kH) == 0;
    ASSERT_TRUE(same) << "copy " << n << ": texture " << p.w << "x" << p.h << (wholeTexture ? " whole" : " part") << " src "
                      << src.x << "," << src.y << " " << src.w << "x" << src.h << " dst " << dst.x << "," << dst.y << " "
                      << dst.w << "x" << dst.h << " colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ","
                      << int(c.a) << (blend == SDL_BLENDMODE_ADD ? " add" : " blend") << (clipped ? " clipped" : "");
  }
  EXPECT_GT(soft, 2000) << declined << " declined";
}

}  // namespace
