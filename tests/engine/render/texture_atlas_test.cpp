// The atlas keeps every picture whole and apart from its neighbours, and the quad batch draws what SDL's own
// copies draw, one call per run of one texture and blend. Both on the software renderer, which needs no
// display; the window test compares a hardware renderer's whole frame with the software one under Xvfb.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/render/texture_atlas.h"

namespace {

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  std::uint32_t at(int x, int y) {
    SDL_RenderFlush(renderer);
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
};

// A w x h picture whose every texel is different (its position and a tag), opaque.
std::vector<std::uint32_t> picture(int w, int h, int tag) {
  SDL_PixelFormat* rgba = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[y * w + x] = SDL_MapRGBA(rgba, static_cast<Uint8>(x * 8 + tag), static_cast<Uint8>(y * 8),
                                  static_cast<Uint8>(tag * 40), 255);
  SDL_FreeFormat(rgba);
  return px;
}

TEST(TextureAtlas, PicturesComeBackWholeWithTheirEdgeRepeatedRound) {
  Target t;
  ASSERT_NE(t.renderer, nullptr) << SDL_GetError();
  eng::TextureAtlas atlas(t.renderer, 64);
  struct Placed {
    eng::DevicePicture pic;
    std::vector<std::uint32_t> px;
    int w, h;
  };
  // Sizes that fill shelves, open new ones and spill onto a second page.
  const int sizes[][2] = {{20, 10}, {20, 10}, {30, 10}, {12, 30}, {40, 20}, {7, 9}, {60, 20}, {5, 5}};
  std::vector<Placed> placed;
  for (int i = 0; i < 8; ++i) {
    int w = sizes[i][0], h = sizes[i][1];
    auto px = picture(w, h, i);
    eng::DevicePicture pic = atlas.place(reinterpret_cast<const std::uint8_t*>(px.data()), w, h, w * 4);
    ASSERT_TRUE(pic) << "picture " << i;
    EXPECT_TRUE(pic.inAtlas());
    EXPECT_EQ(pic.at.w, w);
    EXPECT_EQ(pic.at.h, h);
    placed.push_back({pic, px, w, h});
  }
  EXPECT_EQ(atlas.pages(), 2u);
  // No two slots (borders included) overlap on a page.
  for (std::size_t a = 0; a < placed.size(); ++a)
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      if (placed[a].pic.tex != placed[b].pic.tex) continue;
      SDL_Rect ra = placed[a].pic.at, rb = placed[b].pic.at;
      ra = {ra.x - 1, ra.y - 1, ra.w + 2, ra.h + 2};
      rb = {rb.x - 1, rb.y - 1, rb.w + 2, rb.h + 2};
      EXPECT_FALSE(SDL_HasIntersection(&ra, &rb)) << a << " and " << b;
    }
  // Each picture read back with its border: the inside texel for texel, the border the nearest edge texel.
  for (const Placed& p : placed) {
    t.clear();
    SDL_Rect src{p.pic.at.x - 1, p.pic.at.y - 1, p.w + 2, p.h + 2}, dst{0, 0, p.w + 2, p.h + 2};
    SDL_SetTextureBlendMode(p.pic.tex, SDL_BLENDMODE_NONE);
    ASSERT_EQ(SDL_RenderCopy(t.renderer, p.pic.tex, &src, &dst), 0) << SDL_GetError();
    int wrong = 0;
    for (int y = 0; y < p.h + 2; ++y)
      for (int x = 0; x < p.w + 2; ++x) {
        int sx = std::clamp(x - 1, 0, p.w - 1), sy = std::clamp(y - 1, 0, p.h - 1);
        wrong += t.at(x, y) != p.px[sy * p.w + sx];
      }
    EXPECT_EQ(wrong, 0) << p.w << " x " << p.h;
  }
  // Larger than a page: no picture, and nothing spent.
  auto big = picture(63, 4, 0);
  EXPECT_FALSE(atlas.place(reinterpret_cast<const std::uint8_t*>(big.data()), 63, 4, 63 * 4));
  // Cleared, the pages are filled again from the top.
  std::size_t pages = atlas.pages();
  atlas.clear();
  EXPECT_EQ(atlas.bytesUsed(), 0u);
  auto again = picture(20, 10, 9);
  eng::DevicePicture pic = atlas.place(reinterpret_cast<const std::uint8_t*>(again.data()), 20, 10, 80);
  EXPECT_EQ(pic.at.x, 1);
  EXPECT_EQ(pic.at.y, 1);
  EXPECT_EQ(atlas.pages(), pages);
}

TEST(QuadBatch, DrawsWhatCopiesDrawOneCallPerRunOfTextureAndBlend) {
  Target byCopy, byBatch;
  ASSERT_NE(byCopy.renderer, nullptr) << SDL_GetError();
  auto px = picture(16, 16, 3);
  auto texture = [&px](SDL_Renderer* r) {
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16);
    SDL_UpdateTexture(tex, nullptr, px.data(), 16 * 4);
    return tex;
  };
  SDL_Texture* a = texture(byCopy.renderer);
  SDL_Texture* b = texture(byBatch.renderer);
  byCopy.clear();
  byBatch.clear();
  eng::QuadBatch batch(byBatch.renderer);
  struct Quad {
    SDL_Rect src;
    SDL_FRect dst;
    bool flipH, flipV;
    SDL_Color c;
    SDL_BlendMode blend;
  };
  // Whole and part pictures, stretched, mirrored both ways, tinted, blended and added; the mode changes twice.
  const Quad quads[] = {
      {{0, 0, 16, 16}, {0, 0, 16, 16}, false, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND},
      {{4, 2, 8, 6}, {20, 0, 32, 24}, false, false, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND},
      {{0, 0, 16, 16}, {0, 40, 16, 16}, true, false, {200, 100, 50, 255}, SDL_BLENDMODE_BLEND},
      {{0, 0, 16, 16}, {20, 40, 16, 16}, false, true, {255, 255, 255, 128}, SDL_BLENDMODE_ADD},
      {{0, 0, 16, 16}, {40, 40, 16, 16}, true, true, {255, 255, 255, 255}, SDL_BLENDMODE_ADD},
      {{2, 2, 12, 12}, {60, 60, 24, 24}, false, false, {255, 255, 255, 200}, SDL_BLENDMODE_BLEND},
  };
  for (const Quad& q : quads) {
    SDL_SetTextureBlendMode(a, q.blend);
    SDL_SetTextureColorMod(a, q.c.r, q.c.g, q.c.b);
    SDL_SetTextureAlphaMod(a, q.c.a);
    int flip = (q.flipH ? SDL_FLIP_HORIZONTAL : 0) | (q.flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(byCopy.renderer, a, &q.src, &q.dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    batch.add(b, SDL_FPoint{16, 16}, q.src, q.dst, 0.0f, q.flipH, q.flipV, q.c, q.blend);
  }
  EXPECT_EQ(batch.drawCalls(), 2);  // the runs before each change of blend
  batch.flush();
  EXPECT_EQ(batch.drawCalls(), 3);
  EXPECT_TRUE(batch.empty());
  batch.flush();  // nothing gathered: no call
  EXPECT_EQ(batch.drawCalls(), 3);
  int differ = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) differ += byCopy.at(x, y) != byBatch.at(x, y);
  EXPECT_EQ(differ, 0);
  SDL_DestroyTexture(a);
  SDL_DestroyTexture(b);
}

}  // namespace
