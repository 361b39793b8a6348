// The atlas keeps every picture whole and apart from its neighbours, and the quad batch draws what SDL's own
// copies draw, one call per run of one texture and blend. Both on the software renderer, which needs no
// display; the window test compares a hardware renderer's whole frame with the software one under Xvfb.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>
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

// A small first page holds what comes first (a picture too big for it goes on a full page). Moved, its
// pictures land in the order they came on full pages, where an atlas without a small page puts them, and
// read back texel for texel; the small page is gone and what comes next goes on full pages.
TEST(TextureAtlas, TheSmallFirstPageMovesToWhereFullPagesWouldHavePutIt) {
  Target t;
  ASSERT_NE(t.renderer, nullptr) << SDL_GetError();
  auto side = [](const eng::DevicePicture& p) {
    int w = 0, h = 0;
    SDL_QueryTexture(p.tex, nullptr, nullptr, &w, &h);
    return std::make_pair(w, h);
  };
  auto place = [](eng::TextureAtlas& atlas, int w, int h, int tag) {
    auto px = picture(w, h, tag);
    return atlas.place(reinterpret_cast<const std::uint8_t*>(px.data()), w, h, w * 4);
  };
  auto readsBack = [&](const eng::DevicePicture& pic, int w, int h, int tag) {
    t.clear();
    SDL_Rect dst{0, 0, w, h};
    SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_NONE);
    if (SDL_RenderCopy(t.renderer, pic.tex, &pic.at, &dst) != 0) return false;
    const auto px = picture(w, h, tag);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (t.at(x, y) != px[y * w + x]) return false;
    return true;
  };
  const int sizes[][2] = {{6, 6}, {6, 6}, {4, 9}, {5, 3}};
  eng::TextureAtlas plain(t.renderer, 64), atlas(t.renderer, 64, 0, 32);
  std::vector<eng::DevicePicture> alone, first;
  for (int i = 0; i < 4; ++i) {
    alone.push_back(place(plain, sizes[i][0], sizes[i][1], i));
    first.push_back(place(atlas, sizes[i][0], sizes[i][1], i));
    ASSERT_TRUE(first.back());
    EXPECT_EQ(side(first.back()), std::make_pair(32, 32));
    EXPECT_EQ(first.back().tex, first[0].tex);
  }
  const auto moved = atlas.moveToFullPages();
  ASSERT_EQ(moved.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(moved[i].first.tex, first[i].tex);
    EXPECT_TRUE(SDL_RectEquals(&moved[i].first.at, &first[i].at));
    const eng::DevicePicture& now = moved[i].second;
    EXPECT_EQ(side(now), std::make_pair(64, 64));
    EXPECT_TRUE(SDL_RectEquals(&now.at, &alone[i].at));  // where the plain atlas put it
    EXPECT_TRUE(SDL_RectEquals(&now.visible, &alone[i].visible));
    EXPECT_TRUE(readsBack(now, sizes[i][0], sizes[i][1], i));
  }
  EXPECT_EQ(atlas.pages(), 1u);
  EXPECT_EQ(atlas.bytesUsed(), plain.bytesUsed());
  EXPECT_TRUE(atlas.moveToFullPages().empty());  // nothing left to move
  const eng::DevicePicture later = place(atlas, 4, 4, 5);  // on the full page, as in the plain atlas
  const eng::DevicePicture laterAlone = place(plain, 4, 4, 5);
  EXPECT_EQ(later.tex, moved[0].second.tex);
  EXPECT_TRUE(SDL_RectEquals(&later.at, &laterAlone.at));

  // Too big for the small page: on a full one, which stays; the small page's pictures follow it there.
  eng::TextureAtlas mixed(t.renderer, 64, 0, 16);
  const eng::DevicePicture small = place(mixed, 6, 6, 1);
  const eng::DevicePicture big = place(mixed, 30, 4, 2);
  EXPECT_EQ(side(small), std::make_pair(16, 16));
  EXPECT_EQ(side(big), std::make_pair(64, 64));
  EXPECT_EQ(place(mixed, 4, 4, 3).tex, small.tex);  // fits beside the first
  EXPECT_EQ(mixed.pages(), 2u);
  const auto followed = mixed.moveToFullPages();
  ASSERT_EQ(followed.size(), 2u);
  for (const auto& [was, now] : followed) EXPECT_EQ(now.tex, big.tex);
  EXPECT_TRUE(readsBack(followed[0].second, 6, 6, 1));
  EXPECT_TRUE(readsBack(big, 30, 4, 2));
  EXPECT_EQ(mixed.pages(), 1u);

  // A first picture too big for the small page: a full first page, and no small page at all.
  eng::TextureAtlas wide(t.renderer, 64, 0, 16);
  EXPECT_EQ(side(place(wide, 30, 4, 6)), std::make_pair(64, 64));
  EXPECT_TRUE(wide.moveToFullPages().empty());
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

// A w x h picture clear but for the box, which holds texels that all differ; an empty box leaves it all clear.
std::vector<std::uint32_t> pictureIn(int w, int h, SDL_Rect box) {
  std::vector<std::uint32_t> px = picture(w, h, 5);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      SDL_Point at{x, y};
      if (!SDL_PointInRect(&at, &box)) px[y * w + x] &= 0x00ffffffu;  // RGBA32: alpha is the last byte
    }
  return px;
}

TEST(TextureAtlas, APictureKnowsTheBoxOfItsVisibleTexels) {
  Target t;
  ASSERT_NE(t.renderer, nullptr) << SDL_GetError();
  eng::TextureAtlas atlas(t.renderer, 128);
  struct Case {
    int w, h;
    SDL_Rect box, visible;
    bool opaque;  // every texel (drawn without blending where the tint is opaque too)
  };
  const Case cases[] = {
      {16, 16, {3, 5, 8, 9}, {3, 5, 8, 9}, false},     // a margin on every side
      {16, 16, {0, 0, 16, 16}, {0, 0, 16, 16}, true},  // opaque to the edges
      {9, 7, {8, 0, 1, 1}, {8, 0, 1, 1}, false},       // one texel in a corner
      {12, 12, {0, 0, 0, 0}, {0, 0, 0, 0}, false},     // nothing to show
  };
  for (const Case& c : cases) {
    auto px = pictureIn(c.w, c.h, c.box);
    eng::DevicePicture pic = atlas.place(reinterpret_cast<const std::uint8_t*>(px.data()), c.w, c.h, c.w * 4);
    ASSERT_TRUE(pic);
    EXPECT_TRUE(SDL_RectEquals(&pic.visible, &c.visible))
        << c.w << " x " << c.h << ": " << pic.visible.x << "," << pic.visible.y << " " << pic.visible.w << " x "
        << pic.visible.h;
    EXPECT_EQ(pic.opaque, c.opaque) << c.w << " x " << c.h;
  }
  // One texel short of full alpha is not opaque.
  auto almost = pictureIn(8, 8, SDL_Rect{0, 0, 8, 8});
  almost[5 * 8 + 6] = (almost[5 * 8 + 6] & 0x00ffffffu) | 0xfe000000u;
  EXPECT_FALSE(atlas.place(reinterpret_cast<const std::uint8_t*>(almost.data()), 8, 8, 32).opaque);
  // A texel with a little alpha counts; colour without alpha does not.
  std::vector<std::uint32_t> faint(4 * 4, 0x00ffffffu);
  faint[2 * 4 + 1] = 0x01000000u;
  const SDL_Rect one{1, 2, 1, 1};
  eng::DevicePicture pic = atlas.place(reinterpret_cast<const std::uint8_t*>(faint.data()), 4, 4, 16);
  EXPECT_TRUE(SDL_RectEquals(&pic.visible, &one));
}

TEST(QuadBatch, ATrimmedQuadDrawsTheSamePixelsAsTheWholeOne) {
  Target whole, trimmed;
  ASSERT_NE(whole.renderer, nullptr) << SDL_GetError();
  const SDL_Rect box{3, 5, 8, 9};
  auto px = pictureIn(16, 16, box);
  auto texture = [&px](SDL_Renderer* r) {
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16);
    SDL_UpdateTexture(tex, nullptr, px.data(), 16 * 4);
    return tex;
  };
  SDL_Texture* a = texture(whole.renderer);
  SDL_Texture* b = texture(trimmed.renderer);
  struct Quad {
    SDL_Rect src;
    SDL_FRect dst;
    float angle;  // software geometry turns rectangles by another road: turns are in the next test
    bool flipH, flipV;
    SDL_BlendMode blend;
  };
  // Straight, stretched, mirrored each way and both, a part of the picture that cuts into the box, added as
  // well as blended. Software geometry puts corners on whole pixels, so these quads keep theirs there (whole
  // scales, even sizes) for the two to compare pixel for pixel.
  const Quad quads[] = {
      {{0, 0, 16, 16}, {2, 2, 16, 16}, 0, false, false, SDL_BLENDMODE_BLEND},
      {{0, 0, 16, 16}, {24, 2, 32, 48}, 0, true, false, SDL_BLENDMODE_BLEND},
      {{0, 0, 16, 16}, {70, 2, 32, 32}, 0, false, true, SDL_BLENDMODE_ADD},
      {{0, 0, 16, 16}, {2, 60, 48, 32}, 0, true, true, SDL_BLENDMODE_ADD},
      {{6, 2, 10, 10}, {60, 60, 30, 30}, 0, true, false, SDL_BLENDMODE_BLEND},
      {{1, 8, 12, 8}, {2, 100, 24, 16}, 0, false, true, SDL_BLENDMODE_BLEND},
  };
  // Each alone, the same pixels. A part trimmed off centre (as a mirror taken the wrong way would) moves
  // the picture by two texels, which the comparison sees.
  eng::QuadBatch all(whole.renderer), part(trimmed.renderer);
  const SDL_Color tint{230, 200, 255, 220};
  auto drawn = [&](const Quad& q, const SDL_Rect& keep) {
    for (Target* t : {&whole, &trimmed}) {
      SDL_SetRenderDrawColor(t->renderer, 40, 90, 140, 255);
      SDL_RenderClear(t->renderer);
    }
    all.add(a, SDL_FPoint{16, 16}, q.src, q.dst, q.angle, q.flipH, q.flipV, tint, q.blend);
    part.add(b, SDL_FPoint{16, 16}, q.src, q.dst, q.angle, q.flipH, q.flipV, tint, q.blend, &keep);
    all.flush();
    part.flush();
    int differ = 0, shown = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        differ += whole.at(x, y) != trimmed.at(x, y);
        shown += whole.at(x, y) != whole.at(127, 127);
      }
    return std::make_pair(differ, shown);
  };
  for (const Quad& q : quads) {
    SDL_Rect keep;
    ASSERT_TRUE(SDL_IntersectRect(&q.src, &box, &keep));
    auto [differ, shown] = drawn(q, keep);
    SDL_Rect off{keep.x + 2, keep.y, keep.w, keep.h};
    int wrong = drawn(q, off).first;
    EXPECT_GT(shown, keep.w * keep.h / 2) << "quad at " << q.dst.x << "," << q.dst.y;  // the picture did show
    EXPECT_EQ(differ, 0) << "quad at " << q.dst.x << "," << q.dst.y;
    EXPECT_GT(wrong, shown / 8) << "quad at " << q.dst.x << "," << q.dst.y;
  }
  SDL_DestroyTexture(a);
  SDL_DestroyTexture(b);
}

// Any turn and mirror: every corner of the trimmed quad lies within the whole quad and carries the texel
// coordinates the whole quad has at that point, so the GPU fetches the same texel for every pixel it covers.
TEST(QuadBatch, ATrimmedQuadIsThePartOfTheWholeOneThatShowsTheKeptTexels) {
  Target t;
  ASSERT_NE(t.renderer, nullptr) << SDL_GetError();
  SDL_Texture* tex = SDL_CreateTexture(t.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 32);
  const SDL_FPoint texSize{64, 32};
  struct Case {
    SDL_Rect src, keep;
    SDL_FRect dst;
    float angle;
    bool flipH, flipV;
  };
  const Case cases[] = {
      {{10, 4, 16, 16}, {13, 9, 8, 9}, {5.5f, 7.25f, 40, 24}, 0, false, false},
      {{10, 4, 16, 16}, {13, 9, 8, 9}, {5.5f, 7.25f, 40, 24}, 90, true, false},
      {{10, 4, 16, 16}, {10, 4, 3, 16}, {50, 60, 33, 17}, 30, false, true},
      {{0, 0, 64, 32}, {40, 20, 24, 12}, {-3, 2, 64, 32}, 200, true, true},
      {{20, 0, 12, 30}, {21, 1, 10, 2}, {80, 10, 12, 60}, -45, false, false},
      {{20, 0, 12, 30}, {26, 29, 1, 1}, {80, 10, 12, 60}, 270, true, false},
  };
  for (const Case& c : cases) {
    eng::QuadBatch whole(t.renderer), part(t.renderer);
    whole.add(tex, texSize, c.src, c.dst, c.angle, c.flipH, c.flipV, SDL_Color{255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    part.add(tex, texSize, c.src, c.dst, c.angle, c.flipH, c.flipV, SDL_Color{255, 255, 255, 255}, SDL_BLENDMODE_BLEND,
             &c.keep);
    const auto& w = whole.gathered();
    const auto& p = part.gathered();
    ASSERT_EQ(w.size(), 4u);
    ASSERT_EQ(p.size(), 4u);
    // The whole quad as p = w0 + a (w1 - w0) + b (w3 - w0), texels likewise.
    const float ax = w[1].position.x - w[0].position.x, ay = w[1].position.y - w[0].position.y;
    const float bx = w[3].position.x - w[0].position.x, by = w[3].position.y - w[0].position.y;
    const float det = ax * by - ay * bx;
    std::vector<std::pair<float, float>> uvs;
    for (const SDL_Vertex& v : p) {
      const float px = v.position.x - w[0].position.x, py = v.position.y - w[0].position.y;
      const float a = (px * by - py * bx) / det, b = (ax * py - ay * px) / det;
      EXPECT_GE(a, -1e-4f);
      EXPECT_LE(a, 1 + 1e-4f);
      EXPECT_GE(b, -1e-4f);
      EXPECT_LE(b, 1 + 1e-4f);
      const float u = w[0].tex_coord.x + a * (w[1].tex_coord.x - w[0].tex_coord.x) + b * (w[3].tex_coord.x - w[0].tex_coord.x);
      const float tv = w[0].tex_coord.y + a * (w[1].tex_coord.y - w[0].tex_coord.y) + b * (w[3].tex_coord.y - w[0].tex_coord.y);
      EXPECT_NEAR(v.tex_coord.x * texSize.x, u * texSize.x, 1e-3f) << "angle " << c.angle;
      EXPECT_NEAR(v.tex_coord.y * texSize.y, tv * texSize.y, 1e-3f) << "angle " << c.angle;
      uvs.emplace_back(v.tex_coord.x * texSize.x, v.tex_coord.y * texSize.y);
    }
    // And its corners are the kept rectangle's corners.
    std::sort(uvs.begin(), uvs.end());
    const float kx0 = static_cast<float>(c.keep.x), kx1 = static_cast<float>(c.keep.x + c.keep.w);
    const float ky0 = static_cast<float>(c.keep.y), ky1 = static_cast<float>(c.keep.y + c.keep.h);
    const std::pair<float, float> corners[] = {{kx0, ky0}, {kx0, ky1}, {kx1, ky0}, {kx1, ky1}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(uvs[i].first, corners[i].first, 1e-3f);
      EXPECT_NEAR(uvs[i].second, corners[i].second, 1e-3f);
    }
  }
  SDL_DestroyTexture(tex);
}

}  // namespace
