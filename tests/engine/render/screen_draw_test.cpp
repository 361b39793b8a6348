// Canvas drawing through the software renderer: text glyphs, alignment, outline, wrapping, image fills,
// nine-slice, panels, clipping, and the canvas's place in a letterboxed window.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sdl_text.h"
#include "support/render_fixture.h"

namespace {

using eng::Color;
using eng::ScreenRect;
using eng::Vec2;
using test::Rgb;

const Rgb kBg{0x20, 0x30, 0x40};

// Draws whatever `fn` draws on the canvas over a plain background; 1080 x 1920 output, so one canvas pixel
// is one output pixel and canvas (x, y) is output (x, 1919 - y).
class ScreenDrawTest : public test::RenderTest {
 protected:
  void canvas(std::function<void(eng::ScreenDraw&)> fn) {
    if (!cameraMade_) camera(Color::hex(0x203040));
    cameraMade_ = true;
    auto& rs = world.service<eng::RenderService>();
    if (token_) rs.removeOverlay(token_);
    token_ = rs.addOverlay(eng::RenderService::kCanvasOrder, std::move(fn));
    draw();
  }
  Rgb atCanvas(float x, float y) const { return at(static_cast<int>(x), static_cast<int>(1919 - y)); }
  // Pixels inside the canvas rectangle that differ from the background, and their bounding box.
  struct Ink {
    int count = 0;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // canvas pixels
  };
  Ink ink(const ScreenRect& r) const {
    Ink k;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
        if (!(atCanvas(x, y) == kBg)) {
          ++k.count;
          k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x), k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y);
        }
    return k;
  }
  std::vector<bool> mask(const ScreenRect& r) const {
    std::vector<bool> m;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) m.push_back(!(atCanvas(x, y) == kBg));
    return m;
  }
  eng::SpriteRef key(const char* k) { return world.assets().sprite(k); }

 private:
  bool cameraMade_ = false;
  int token_ = 0;
};

// Glyphs, not boxes: two different characters cover different pixels, and a dense one covers far more than
// a one-stroke one. A font without the glyphs would draw the same box for both.
TEST_F(ScreenDrawTest, ChineseTextDrawsRealGlyphs) {
  const ScreenRect box{300, 800, 300, 300};
  eng::TextStyle big;
  big.size = 200;
  auto drawChar = [&](const char* c) {
    canvas([&, c](eng::ScreenDraw& d) { d.text(c, box, big); });
    return std::pair{ink(box), mask(box)};
  };
  auto [one, oneMask] = drawChar("一");
  auto [guo, guoMask] = drawChar("国");
  auto [yan, yanMask] = drawChar("焰");
  EXPECT_GT(one.count, 500);
  EXPECT_GT(guo.count, one.count * 2);
  int differ = 0, either = 0;
  for (std::size_t i = 0; i < guoMask.size(); ++i) {
    differ += guoMask[i] != yanMask[i];
    either += guoMask[i] || yanMask[i];
  }
  EXPECT_GT(differ, either / 3);
  EXPECT_LT(one.y1 - one.y0, 60);  // a single flat stroke
}

TEST_F(ScreenDrawTest, TextFollowsItsAlignment) {
  struct Case {
    eng::HAlign h;
    eng::VAlign v;
    float expectX;  // centre of the ink, canvas pixels
    float expectY;
  };
  const ScreenRect box{100, 600, 800, 400};
  const Case cases[] = {{eng::HAlign::Left, eng::VAlign::Top, 100 + 60, 1000 - 40},
                        {eng::HAlign::Center, eng::VAlign::Middle, 500, 800},
                        {eng::HAlign::Right, eng::VAlign::Bottom, 900 - 60, 600 + 40}};
  for (auto& c : cases) {
    eng::TextStyle s;
    s.size = 80;
    s.h = c.h;
    s.v = c.v;
    canvas([&](eng::ScreenDraw& d) { d.text("火焰", box, s); });
    Ink k = ink(box);
    ASSERT_GT(k.count, 100);
    EXPECT_NEAR((k.x0 + k.x1) / 2.0f, c.expectX, 20.0f) << static_cast<int>(c.h);
    EXPECT_NEAR((k.y0 + k.y1) / 2.0f, c.expectY, 20.0f) << static_cast<int>(c.v);
  }
}

TEST_F(ScreenDrawTest, OutlineRingsTheGlyphsInTheOutlineColour) {
  const ScreenRect box{200, 800, 600, 200};
  eng::TextStyle s;
  s.size = 120;
  s.color = Color::hex(0xFFFFFF);
  canvas([&](eng::ScreenDraw& d) { d.text("金币", box, s); });
  Ink plain = ink(box);
  s.outline = 6;
  s.outlineColor = Color::hex(0x000000);
  canvas([&](eng::ScreenDraw& d) { d.text("金币", box, s); });
  Ink rimmed = ink(box);
  int black = 0;
  for (int y = 800; y < 1000; ++y)
    for (int x = 200; x < 800; ++x) black += atCanvas(x, y) == Rgb{0, 0, 0};
  EXPECT_GT(rimmed.count, plain.count + 1000);
  EXPECT_GT(black, 1000);
}

TEST_F(ScreenDrawTest, WrappedTextStaysInsideItsWidth) {
  const ScreenRect box{300, 600, 300, 800};
  eng::TextStyle s;
  s.size = 50;
  s.wrap = true;
  s.v = eng::VAlign::Top;
  canvas([&](eng::ScreenDraw& d) { d.text("每一关都会越来越难，带上更好的装备再来挑战吧", box, s); });
  Ink k = ink({0, 0, 1080, 1920});
  EXPECT_GE(k.x0, 300);
  EXPECT_LE(k.x1, 600);
  EXPECT_GT(k.y1 - k.y0, s.size * 3);  // four lines of seven characters
}

TEST_F(ScreenDrawTest, MeasureTextGrowsWithTextAndLines) {
  Vec2 a, b, two;
  canvas([&](eng::ScreenDraw& d) {
    a = d.measureText("火焰", 50);
    b = d.measureText("火焰火焰", 50);
    two = d.measureText("火焰\n火焰", 50);
  });
  EXPECT_NEAR(b.x, a.x * 2, 4);
  EXPECT_NEAR(two.y, a.y * 2, 2);
  EXPECT_NEAR(two.x, a.x, 1);
  EXPECT_GT(a.x, 80);
}

TEST_F(ScreenDrawTest, ImageFillsShowTheirPart) {
  const ScreenRect r{200, 200, 400, 400};
  struct Case {
    eng::FillMethod method;
    float amount;
    bool fromEnd;
    Vec2 lit, dark;  // canvas points that must be white, and background
  };
  const Case cases[] = {
      {eng::FillMethod::Horizontal, 0.5f, false, {300, 400}, {500, 400}},
      {eng::FillMethod::Horizontal, 0.5f, true, {500, 400}, {300, 400}},
      {eng::FillMethod::Vertical, 0.25f, false, {400, 240}, {400, 350}},
      {eng::FillMethod::Vertical, 0.25f, true, {400, 560}, {400, 450}},
      {eng::FillMethod::Radial, 0.25f, false, {500, 500}, {300, 500}},  // clockwise from 12: the top-right quarter
      {eng::FillMethod::Radial, 0.25f, true, {300, 500}, {500, 500}},
      {eng::FillMethod::Radial, 0.75f, false, {300, 300}, {300, 500}},
  };
  for (auto& c : cases) {
    eng::ImageStyle s;
    s.fill = c.method;
    s.fillAmount = c.amount;
    s.fillFromEnd = c.fromEnd;
    canvas([&](eng::ScreenDraw& d) { d.image(key(test::art::white), r, s); });
    EXPECT_EQ(atCanvas(c.lit.x, c.lit.y), (Rgb{255, 255, 255})) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_EQ(atCanvas(c.dark.x, c.dark.y), kBg) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST_F(ScreenDrawTest, NullSpriteIsAPlainRectangleAndColourTints) {
  eng::ImageStyle s;
  s.color = Color::hex(0x00FF00);
  canvas([&](eng::ScreenDraw& d) {
    d.image(nullptr, {100, 100, 50, 50}, s);
    eng::ImageStyle red;
    red.color = Color::hex(0xFF0000);
    d.image(key(test::art::white), {300, 100, 50, 50}, red);
  });
  EXPECT_EQ(atCanvas(125, 125), (Rgb{0, 255, 0}));
  EXPECT_EQ(atCanvas(325, 125), (Rgb{255, 0, 0}));
  EXPECT_EQ(atCanvas(175, 125), kBg);
}

// Nine-slice keeps the corners: the frame's corner looks the same on a small and a large frame.
TEST_F(ScreenDrawTest, NineSliceKeepsCornersAtAnySize) {
  std::vector<Rgb> small, large;
  canvas([&](eng::ScreenDraw& d) {
    d.nineSlice(key(test::art::frame), {100, 100, 160, 160}, 36);
    d.nineSlice(key(test::art::frame), {400, 100, 600, 300}, 36);
  });
  for (int dy = 0; dy < 36; dy += 3)
    for (int dx = 0; dx < 36; dx += 3) {
      small.push_back(atCanvas(100 + dx, 100 + dy));
      large.push_back(atCanvas(400 + dx, 100 + dy));
    }
  EXPECT_EQ(small, large);
  // The middle stretches: the large frame's centre is the dark well, not the orange band.
  Rgb mid = atCanvas(700, 250);
  EXPECT_LT(mid.r, 160);
}

// A filled bar drawn sliced shrinks to the fill and keeps its round right end.
TEST_F(ScreenDrawTest, SlicedBarFillsToItsAmount) {
  eng::ImageStyle s;
  s.fill = eng::FillMethod::Horizontal;
  s.fillAmount = 0.5f;
  canvas([&](eng::ScreenDraw& d) { d.nineSlice(key(test::art::bar), {100, 100, 800, 60}, 30, s); });
  Rgb inside = atCanvas(300, 130), past = atCanvas(600, 130);
  EXPECT_GT(inside.r, 150);
  EXPECT_EQ(past, kBg);
  EXPECT_EQ(atCanvas(499, 101), kBg);  // the rounded end's corner, not a straight cut
  EXPECT_NE(atCanvas(470, 130), kBg);
}

TEST_F(ScreenDrawTest, PanelHasRoundCornersGradientAndBorder) {
  eng::PanelStyle s;
  s.fillTop = Color::hex(0xFFFFFF);
  s.fillBottom = Color::hex(0x000000);
  s.border = Color::hex(0xFF0000);
  s.borderWidth = 10;
  s.cornerRadius = 60;
  canvas([&](eng::ScreenDraw& d) { d.panel({200, 200, 600, 800}, s); });
  EXPECT_EQ(atCanvas(201, 201), kBg);           // the corner is cut round
  EXPECT_EQ(atCanvas(500, 204), (Rgb{255, 0, 0}));  // border along the bottom edge
  Rgb top = atCanvas(500, 960), bottom = atCanvas(500, 240);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(bottom.r, 60);
}

TEST_F(ScreenDrawTest, ClipRectanglesNestAndPop) {
  canvas([&](eng::ScreenDraw& d) {
    d.pushClip({100, 100, 400, 400});
    d.pushClip({300, 300, 400, 400});  // intersected: 300..500
    d.image(key(test::art::white), {0, 0, 1080, 1920});
    d.popClip();
    eng::ImageStyle red;
    red.color = Color::hex(0xFF0000);
    d.image(key(test::art::white), {0, 0, 150, 150}, red);
    d.popClip();
    d.popClip();  // one too many: harmless
    eng::ImageStyle green;
    green.color = Color::hex(0x00FF00);
    d.image(key(test::art::white), {900, 1800, 50, 50}, green);
  });
  EXPECT_EQ(atCanvas(400, 400), (Rgb{255, 255, 255}));
  EXPECT_EQ(atCanvas(250, 400), kBg);
  EXPECT_EQ(atCanvas(550, 400), kBg);
  EXPECT_EQ(atCanvas(120, 120), (Rgb{255, 0, 0}));
  EXPECT_EQ(atCanvas(50, 50), kBg);
  EXPECT_EQ(atCanvas(920, 1820), (Rgb{0, 255, 0}));
}

TEST(CanvasViewport, FitsNineBySixteenAndConvertsPointers) {
  struct Case {
    int ow, oh, ww, wh;
    float areaX, areaY, areaW, areaH;
  };
  const Case cases[] = {
      {1080, 1920, 1080, 1920, 0, 0, 1080, 1920},  // the reference itself
      {1000, 1000, 1000, 1000, 218.75f, 0, 562.5f, 1000},  // square: bars left and right
      {540, 1200, 540, 1200, 0, 120, 540, 960},  // taller: bars above and below
      {1080, 1920, 540, 960, 0, 0, 1080, 1920},  // high-DPI: window units are half the pixels
  };
  for (auto& c : cases) {
    auto v = eng::CanvasViewport::fit(c.ow, c.oh, c.ww, c.wh);
    EXPECT_FLOAT_EQ(v.areaX, c.areaX);
    EXPECT_FLOAT_EQ(v.areaY, c.areaY);
    EXPECT_FLOAT_EQ(v.areaW, c.areaW);
    EXPECT_FLOAT_EQ(v.areaH, c.areaH);
    // The window's centre is the canvas's centre; the canvas's top-left corner is its (0, 1920).
    Vec2 mid = v.windowToCanvas({c.ww / 2.0f, c.wh / 2.0f});
    EXPECT_NEAR(mid.x, 540, 0.01);
    EXPECT_NEAR(mid.y, 960, 0.01);
    float unitsPerPixel = static_cast<float>(c.ww) / c.ow;
    Vec2 tl = v.windowToCanvas({c.areaX * unitsPerPixel, c.areaY * unitsPerPixel});
    EXPECT_NEAR(tl.x, 0, 0.01);
    EXPECT_NEAR(tl.y, 1920, 0.01);
    Vec2 out = v.canvasToOutput({1080, 0});
    EXPECT_NEAR(out.x, c.areaX + c.areaW, 0.01);
    EXPECT_NEAR(out.y, c.areaY + c.areaH, 0.01);
  }
  auto square = eng::CanvasViewport::fit(1000, 1000, 1000, 1000);
  EXPECT_FALSE(square.insideCanvas({100, 500}));  // on a bar
  EXPECT_TRUE(square.insideCanvas({500, 500}));
}

// The canvas fills exactly the letterboxed area of another window shape.
class LetterboxedCanvas : public test::RenderTest {
 protected:
  LetterboxedCanvas() : RenderTest(1000, 1000) {}
};

TEST_F(LetterboxedCanvas, FullCanvasRectangleCoversTheAreaOnly) {
  camera(Color::hex(0x000000));
  world.service<eng::RenderService>().addOverlay(0, [this](eng::ScreenDraw& d) {
    d.image(world.assets().sprite(test::art::white), {0, 0, 1080, 1920});
  });
  draw();
  EXPECT_EQ(at(221, 500), (Rgb{255, 255, 255}));
  EXPECT_EQ(at(778, 10), (Rgb{255, 255, 255}));
  EXPECT_EQ(at(215, 500), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(784, 500), (Rgb{0, 0, 0}));
}

// ---- the text cache and the missing font

TEST(SdlTextCache, ReusesStringsAndDropsUnusedOnes) {
  eng::Log log;
  log.setEcho(false);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  {
    eng::SdlText text(r, log);
    ASSERT_TRUE(text.available());
    const auto* a = text.line("伤害 128", 40, 2);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->rim);
    EXPECT_EQ(text.line("伤害 128", 40, 2), a);
    EXPECT_EQ(text.cachedLines(), 1u);
    text.line("伤害 128", 41, 2);
    EXPECT_EQ(text.cachedLines(), 2u);
    EXPECT_EQ(text.line("", 40, 0), nullptr);
    for (int i = 0; i < 200; ++i) {
      text.line("常驻", 30, 0);  // drawn every frame: stays
      text.endFrame();
    }
    EXPECT_EQ(text.cachedLines(), 1u);
    // Broken UTF-8 is drawn as far as it goes instead of failing the frame.
    EXPECT_NO_FATAL_FAILURE(text.line(std::string("ab\xff\xfe" "c"), 30, 0));
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

// The texels of one of a line's pictures, whole texture or atlas slot, copied out unblended (ARGB).
std::vector<std::uint32_t> texelsOf(SDL_Renderer* r, SDL_Surface* target, const eng::DevicePicture& pic, int w, int h) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_NONE);
  SDL_Rect dst{0, 0, w, h};
  SDL_RenderCopy(r, pic.tex, pic.inAtlas() ? &pic.at : nullptr, &dst);
  SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_BLEND);
  SDL_RenderFlush(r);
  std::vector<std::uint32_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x]);
  return px;
}

TEST(SdlTextCache, LinesMoveOntoTextPagesAndKeepTheirTexelsWhilePagesAreReused) {
  eng::Log log;
  log.setEcho(false);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  {
    eng::SdlText plain(r, log), paged(r, log);
    ASSERT_TRUE(paged.available());
    paged.useAtlas(128, 2);  // small pages, so a few frames of new lines fill both
    auto same = [&](const std::string& text, int px, int rim) {
      const eng::SdlText::Line* want = plain.line(text, px, rim);
      const eng::SdlText::Line* got = paged.line(text, px, rim);
      ASSERT_TRUE(want && got) << text;
      ASSERT_EQ(got->w, want->w);
      ASSERT_EQ(got->h, want->h);
      EXPECT_EQ(texelsOf(r, s, got->fill, got->w, got->h), texelsOf(r, s, want->fill, want->w, want->h)) << text;
      ASSERT_EQ(bool(got->rim), bool(want->rim)) << text;
      if (want->rim) {
        const int rw = want->w + 2 * want->rimPx, rh = want->h + 2 * want->rimPx;
        EXPECT_EQ(texelsOf(r, s, got->rim, rw, rh), texelsOf(r, s, want->rim, rw, rh)) << text;
      }
    };
    // Made as textures of their own; on a page from the next frame, the rim and the fill on one page.
    const eng::SdlText::Line* a = paged.line("伤害 128", 24, 2);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->fill.inAtlas());
    same("伤害 128", 24, 2);
    paged.beginFrame();
    a = paged.line("伤害 128", 24, 2);
    EXPECT_TRUE(a->fill.inAtlas());
    EXPECT_TRUE(a->rim.inAtlas());
    EXPECT_EQ(a->fill.tex, a->rim.tex);
    same("伤害 128", 24, 2);
    same("无边", 20, 0);  // no rim
    // Frames of new numbers, with one label drawn every frame: once both pages are full the older is
    // emptied, its lines made again when next drawn, and every line drawn reads as its own texture would.
    std::uint64_t madeBefore = paged.linesMade();
    for (int frame = 0; frame < 40; ++frame) {
      paged.beginFrame();
      for (int i = 0; i < 6; ++i) same(std::to_string(frame * 37 + i * 1000 + 7), 18 + i, i % 2);
      same("常驻", 30, 2);
      paged.endFrame();
      plain.endFrame();
    }
    EXPECT_GE(paged.pagesRecycled(), 2u);
    EXPECT_GT(paged.linesMade(), madeBefore + 240);  // the label was made again after its page was emptied
    // A line wider than a page keeps textures of its own.
    paged.beginFrame();
    same("一行比整页还宽的很长很长的文字", 30, 0);
    paged.beginFrame();
    EXPECT_FALSE(paged.line("一行比整页还宽的很长很长的文字", 30, 0)->fill.inAtlas());
    same("一行比整页还宽的很长很长的文字", 30, 0);
    // Nothing drawn for two frames: every line and then every page goes.
    paged.endFrame();
    paged.endFrame();
    EXPECT_GE(paged.releaseUnused(), std::size_t{128 * 128 * 4});
    EXPECT_EQ(paged.cachedLines(), 0u);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

TEST(SdlTextCache, MissingFontNamesThePackageAndDrawsNothing) {
  eng::Log log;
  log.setEcho(false);
  test::TempDir dir;
  std::string why;
  eng::FontSearch nowhere{false, dir.str() + "/no-font.ttc"};
  EXPECT_TRUE(eng::findCjkFont(&why, nowhere).path.empty());
  EXPECT_NE(why.find("fonts-wqy-microhei"), std::string::npos) << why;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  {
    eng::SdlText text(r, log, nowhere);
    EXPECT_FALSE(text.available());
    EXPECT_EQ(text.line("火焰", 40, 0), nullptr);
    EXPECT_TRUE(log.contains("fonts-wqy-microhei"));
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  // And the real machine has it, found through fontconfig or the package's path.
  EXPECT_FALSE(eng::findCjkFont(&why).path.empty()) << why;
}

}  // namespace
