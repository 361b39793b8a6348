// The art catalogue: drawings registered by key paint at their declared size, natural sizes come from them,
// a key added again replaces the old drawing, and an unknown key is known to be unknown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/art.h"
#include "engine/render/art_catalog.h"
#include "support/test_art.h"

namespace {

class ArtCatalog : public ::testing::Test {
 protected:
  ArtCatalog() { test::art::registerTestArt(); }
};

TEST_F(ArtCatalog, RegisteredDrawingsPaintAtTheirSize) {
  struct Case {
    const char* key;
    int width, height, slice;
    eng::Vec2 natural;
  };
  const Case cases[] = {
      {test::art::white, 16, 16, 0, {1.0f, 1.0f}},
      {test::art::figure, 156, 156, 0, {1.3f, 1.3f}},
      {test::art::big, 128, 128, 0, {3.2f, 3.2f}},
      {test::art::frame, 128, 128, 36, {1.0f, 1.0f}},
      {test::art::bar, 256, 64, 28, {2.0f, 0.5f}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    const eng::art::ArtInfo* info = eng::art::find(c.key);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->width, c.width);
    EXPECT_EQ(info->height, c.height);
    EXPECT_EQ(info->slice, c.slice);
    EXPECT_NEAR(info->worldSize.x, c.natural.x, 1e-5f);
    EXPECT_NEAR(info->worldSize.y, c.natural.y, 1e-5f);
    eng::art::Image img = eng::art::paint(c.key);
    EXPECT_EQ(img.w, c.width);
    EXPECT_EQ(img.h, c.height);
    int visible = static_cast<int>(std::count_if(img.px.begin(), img.px.end(), [](auto& p) { return p.w > 0.5f; }));
    EXPECT_GT(visible, static_cast<int>(img.px.size()) / 10);
  }
  auto keys = eng::art::keys();
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_NE(std::find(keys.begin(), keys.end(), test::art::disc), keys.end());
}

TEST_F(ArtCatalog, NaturalSizesComeFromTheArt) {
  eng::Sprite figure{test::art::figure}, unknown{"no/such"};
  EXPECT_NEAR(eng::art::naturalSize(&figure).x, 1.3f, 1e-5f);
  EXPECT_NEAR(eng::art::naturalSize(&figure).y, 1.3f, 1e-5f);
  EXPECT_EQ(eng::art::naturalSize(&unknown), eng::Vec2(1.0f));
  EXPECT_EQ(eng::art::naturalSize(nullptr), eng::Vec2(1.0f));
  EXPECT_EQ(eng::art::find("no/such"), nullptr);
  EXPECT_TRUE(eng::art::paint("no/such").px.empty());
}

TEST_F(ArtCatalog, AKeyAddedAgainTakesTheNewDrawing) {
  auto& c = eng::art::catalog();
  c.add("test/replaced", {1, 1}, 8.0f, [](eng::art::Painter& p) { p.fill(eng::art::circle({0, 0}, 1), eng::art::rgb(0xFF0000)); });
  c.add("test/replaced", {2, 1}, 8.0f, [](eng::art::Painter& p) { p.fill(eng::art::rect({0, 0}, {2, 1}), eng::art::rgb(0x00FF00)); });
  const eng::art::ArtInfo* info = eng::art::find("test/replaced");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->width, 16);
  eng::art::Image img = eng::art::paint("test/replaced");
  ASSERT_FALSE(img.px.empty());
  EXPECT_GT(img.px[0].y, 0.9f);  // green, even in the corner the circle left empty
  EXPECT_LT(img.px[0].x, 0.1f);
}

// Pictures painted ahead on other threads are the pictures paint() gives, each handed out once (the next
// take paints again); adding art drops what was painted ahead, so no stale picture is handed out.
TEST_F(ArtCatalog, PicturesPaintedAheadAreThePaintedOnes) {
  std::vector<std::string> keys = eng::art::keys();
  keys.push_back("no such art");
  // On half the cores, and on one painter hurried along to half the cores (a window's start).
  for (unsigned painters : {0u, 1u}) {
    SCOPED_TRACE(painters);
    eng::art::paintAhead(keys, painters);
    if (painters) eng::art::hurryPaintedAhead();
    for (const std::string& key : {std::string(test::art::figure), std::string(test::art::frame), std::string("no such art")}) {
      SCOPED_TRACE(key);
      for (int twice = 0; twice < 2; ++twice) {
        const eng::art::Image ahead = eng::art::takePainted(key), now = eng::art::paint(key);
        EXPECT_EQ(ahead.w, now.w);
        EXPECT_EQ(ahead.h, now.h);
        EXPECT_EQ(ahead.rgba8(), now.rgba8());
      }
    }
  }
  auto& c = eng::art::catalog();
  c.add("test/ahead", {1, 1}, 8.0f, [](eng::art::Painter& p) { p.fill(eng::art::rect({0, 0}, {1, 1}), eng::art::rgb(0xFF0000)); });
  eng::art::paintAhead({"test/ahead"});
  c.add("test/ahead", {1, 1}, 8.0f, [](eng::art::Painter& p) { p.fill(eng::art::rect({0, 0}, {1, 1}), eng::art::rgb(0x0000FF)); });
  const eng::art::Image img = eng::art::takePainted("test/ahead");
  ASSERT_FALSE(img.px.empty());
  EXPECT_GT(img.px[0].z, 0.9f);  // blue: the drawing that holds now
  EXPECT_LT(img.px[0].x, 0.1f);
}

}  // namespace
