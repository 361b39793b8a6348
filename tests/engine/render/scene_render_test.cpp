// The world drawn through the software renderer: exact pixels of known sprites, the "_cull" and "_int"
// shaders, additive light, draw order, flips, and the missing-sprite mark.
#include "support/render_fixture.h"

namespace {

using eng::Color;
using eng::Material;
using eng::ShaderKind;
using eng::Vec2;
using test::Rgb;

class SceneRender : public test::RenderTest {};

TEST_F(SceneRender, KnownPixelsHaveTheirColours) {
  camera(Color::hex(0x203040));
  sprite(test::art::white, {2, 2}, {1, 1}).color = Color::hex(0xFF0000);
  sprite(test::art::white, {-2, -3}, {1, 1}).color = Color::hex(0x00FF80);
  draw();
  EXPECT_EQ(at(5, 5), (Rgb{0x20, 0x30, 0x40}));
  EXPECT_EQ(atWorld({2, 2}), (Rgb{255, 0, 0}));
  EXPECT_EQ(atWorld({2.4f, 2.4f}), (Rgb{255, 0, 0}));
  EXPECT_EQ(atWorld({2.6f, 2.0f}), (Rgb{0x20, 0x30, 0x40}));
  EXPECT_EQ(atWorld({-2, -3}), (Rgb{0, 255, 128}));
}

// "_cull" shows the left fraction: at 0.5 a bar from x = -2 to 2 is drawn up to x = 0 and no further.
TEST_F(SceneRender, CullCutsABarAtItsFraction) {
  camera(Color::hex(0x000000));
  struct Case {
    float cull;
    float cutAt;  // world x where the bar ends
  };
  const Case cases[] = {{0.5f, 0.0f}, {0.25f, -1.0f}, {1.0f, 2.0f}, {1.7f, 2.0f}, {0.0f, -2.0f}};
  auto& bar = sprite(test::art::white, {0, 0}, {4, 0.5f});
  bar.material = Material(ShaderKind::Cull);
  for (auto& c : cases) {
    bar.material.setFloat("_cull", c.cull);
    draw();
    float ppu = height() / 16.0f;
    int cutPx = static_cast<int>(width() / 2.0f + c.cutAt * ppu);
    int y = height() / 2;
    if (c.cutAt > -2.0f) {
      EXPECT_EQ(at(cutPx - 2, y), (Rgb{255, 255, 255})) << "cull " << c.cull;
    }
    if (c.cutAt < 2.0f) {
      EXPECT_EQ(at(cutPx + 2, y), (Rgb{0, 0, 0})) << "cull " << c.cull;
    }
  }
}

// "_int" blends the sprite toward white: at 1 every covered pixel is white, at 0 the sprite is itself.
TEST_F(SceneRender, IntBlendsTowardWhite) {
  camera(Color::hex(0x000000));
  auto& dome = sprite(test::art::dome, {0, 0}, {4, 4});
  dome.material = Material(ShaderKind::Int);
  dome.material.setFloat("_int", 1.0f);
  draw();
  EXPECT_EQ(atWorld({-0.8f, -0.8f}), (Rgb{255, 255, 255}));
  EXPECT_EQ(atWorld({0.0f, 0.8f}), (Rgb{255, 255, 255}));
  EXPECT_EQ(atWorld({0.0f, 1.9f}), (Rgb{0, 0, 0}));  // outside the dome stays background
  dome.material.setFloat("_int", 0.0f);
  draw();
  Rgb plain = atWorld({-0.8f, -0.8f});
  EXPECT_GT(plain.g, plain.r + 40);  // green again
  dome.material.setFloat("_int", 0.5f);
  draw();
  Rgb half = atWorld({-0.8f, -0.8f});
  EXPECT_GT(half.r, plain.r + 60);
  EXPECT_LT(half.r, 250);
}

TEST_F(SceneRender, AdditiveAddsLight) {
  camera(Color::hex(0x404040));
  auto& glow = sprite(test::art::white, {0, 0}, {2, 2});
  glow.color = Color::hex(0x802000);
  glow.material = Material(ShaderKind::Additive);
  draw();
  EXPECT_EQ(atWorld({0, 0}), (Rgb{0xC0, 0x60, 0x40}));
}

// By sorting order, then creation order: the later of two equal orders is on top.
TEST_F(SceneRender, DrawOrderIsSortingOrderThenCreation) {
  camera();
  sprite(test::art::white, {0, 0}, {2, 2}, 5).color = Color::hex(0xFF0000);  // created first, drawn last
  sprite(test::art::white, {0, 0}, {2, 2}, 1).color = Color::hex(0x00FF00);
  sprite(test::art::white, {3, 0}, {2, 2}, 0).color = Color::hex(0x0000FF);
  sprite(test::art::white, {3, 0}, {2, 2}, 0).color = Color::hex(0xFFFF00);  // same order, created later
  draw();
  EXPECT_EQ(atWorld({0, 0}), (Rgb{255, 0, 0}));
  EXPECT_EQ(atWorld({3, 0}), (Rgb{255, 255, 0}));
}

TEST_F(SceneRender, HiddenRenderersAndUnstartedSceneDrawNothing) {
  camera(Color::hex(0x000000));
  auto& r = sprite(test::art::white, {0, 0}, {2, 2});
  r.visible = false;
  draw();
  EXPECT_EQ(atWorld({0, 0}), (Rgb{0, 0, 0}));
  r.visible = true;
  r.entity().setActive(false);
  draw();
  EXPECT_EQ(atWorld({0, 0}), (Rgb{0, 0, 0}));
}

// A negative x scale mirrors the sprite about its centre.
TEST_F(SceneRender, NegativeScaleFlips) {
  camera(Color::hex(0x000000));
  auto& hero = sprite(test::art::figure, {0, 0}, {6, 6});
  draw();
  std::vector<Rgb> right;
  auto [x0, y0] = pixelOf({-3, 3});
  auto [x1, y1] = pixelOf({3, -3});
  for (int y = y0; y < y1; y += 5)
    for (int x = x0; x < x1; x += 5) right.push_back(at(x, y));
  hero.transform().setLocalScale({-1, 1, 1});
  draw();
  int same = 0, changed = 0, total = 0;
  std::size_t i = 0;
  auto close = [](Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60; };
  for (int y = y0; y < y1; y += 5)
    for (int x = x0; x < x1; x += 5, ++i) {
      int mx = (x0 + x1 - 1) - x;  // mirrored column
      Rgb a = right[i], b = at(mx, y);
      if (a == Rgb{} && b == Rgb{}) continue;
      ++total;
      same += close(a, b);
      changed += !close(a, at(x, y));
    }
  EXPECT_GT(total, 200);
  EXPECT_GT(same, total * 8 / 10);  // nearest sampling puts some edges one texel off
  EXPECT_GT(changed, total / 5);  // the hero is not symmetric, so the picture really turned
}

// A square turned 45 degrees is a diamond: its tips reach out along the axes, its old corners are empty.
// (Points keep a quarter unit from the edges, which the smooth turn softens.)
TEST_F(SceneRender, TurnedSpritesKeepTheirPlaceAndShape) {
  camera(Color::hex(0x000000));
  struct Case {
    float degrees;
    Vec2 lit[3], dark[2];
  };
  const Case cases[] = {
      {45.0f, {{0, 0}, {1.1f, 0}, {0, -1.1f}}, {{0.9f, 0.9f}, {-0.9f, -0.9f}}},
      {30.0f, {{0, 0}, {0.7f, 0.4f}, {-0.7f, -0.4f}}, {{0.95f, -0.95f}, {-0.95f, 0.95f}}},
  };
  auto& square = sprite(test::art::white, {0, 0}, {2, 2});
  for (auto& c : cases) {
    square.transform().setLocalRotation(eng::quatFromZDegrees(c.degrees));
    draw();
    for (Vec2 p : c.lit) EXPECT_EQ(atWorld(p), (Rgb{255, 255, 255})) << c.degrees << " at " << p.x << "," << p.y;
    for (Vec2 p : c.dark) EXPECT_EQ(atWorld(p), (Rgb{0, 0, 0})) << c.degrees << " at " << p.x << "," << p.y;
  }
}

TEST_F(SceneRender, UnknownKeyDrawsTheMissingMarkAndLogsOnce) {
  camera(Color::hex(0x000000));
  sprite("no/such/sprite", {0, 0}, {2, 2});
  sprite("no/such/sprite", {3, 0}, {2, 2});
  draw();
  draw();
  Rgb c = atWorld({0.5f, 0.0f});
  EXPECT_EQ(c, (Rgb{255, 0, 220}));
  int lines = 0;
  for (auto& e : world.log().recent()) lines += e.message.find("no/such/sprite") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// The camera follows its entity: moving it moves the picture the other way.
TEST_F(SceneRender, CameraFollowsItsEntity) {
  auto& cam = camera(Color::hex(0x000000));
  sprite(test::art::white, {5, 0}, {1, 1}).color = Color::hex(0x00FF00);
  cam.transform().setPosition({5, 0, -10});
  draw();
  EXPECT_EQ(atWorld({0, 0}), (Rgb{0, 255, 0}));
}

TEST_F(SceneRender, ScreenEffectTintsAndDarkensCorners) {
  struct Effect : eng::ImageEffectOf<Effect> {
    eng::Material mat{eng::ShaderKind::ScreenEffect};
    void onRenderImage(eng::ImageBlit& image) override { image.blit(mat); }
  };
  auto& cam = camera(Color::hex(0xC8C8C8));
  auto& fx = cam.entity().add<Effect>();
  fx.mat.setColor(eng::screen_effect::kTint, Color{1.0f, 0.5f, 0.5f, 1});
  fx.mat.setFloat(eng::screen_effect::kVignette, 1.0f);
  draw();
  Rgb mid = at(width() / 2, height() / 2), corner = at(2, 2);
  EXPECT_NEAR(mid.r, 0xC8, 2);
  EXPECT_NEAR(mid.g, 0x64, 2);
  EXPECT_LT(corner.r, mid.r / 2);
  // The lowest quality turns the pass off.
  world.service<eng::RenderService>().postEffects = false;
  draw();
  EXPECT_EQ(at(width() / 2, height() / 2), (Rgb{0xC8, 0xC8, 0xC8}));
  EXPECT_EQ(at(2, 2), (Rgb{0xC8, 0xC8, 0xC8}));
}

// On a window of another shape the 9:16 picture is letterboxed; the bars stay black.
class LetterboxRender : public test::RenderTest {
 protected:
  LetterboxRender() : RenderTest(1000, 1000) {}
};

TEST_F(LetterboxRender, WideOutputGetsBarsLeftAndRight) {
  camera(Color::hex(0x336699));
  draw();
  float areaW = 1000.0f * 9.0f / 16.0f;
  int left = static_cast<int>((1000 - areaW) / 2);
  EXPECT_EQ(at(left - 3, 500), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(left + 3, 500), (Rgb{0x33, 0x66, 0x99}));
  EXPECT_EQ(at(1000 - left + 3, 500), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(500, 3), (Rgb{0x33, 0x66, 0x99}));
}

}  // namespace
