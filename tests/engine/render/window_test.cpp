// The window path and the offscreen path draw the same picture. Under ctest's dummy video driver a window
// has no hardware renderer, so this compares the window's software fallback with the offscreen renderer;
// run under Xvfb with SDL_VIDEODRIVER=x11 it compares SDL's OpenGL renderer with the software one.
#include "engine/render/sdl_draw.h"
#include "support/render_fixture.h"

namespace {

class WindowPicture : public test::RenderTest {
 protected:
  WindowPicture() : RenderTest(540, 960) {}
  void build() {
    camera();
    auto& floor = sprite(test::art::tile, {0, 0}, {9, 16}, -100);
    floor.tile = {2, 2};
    sprite(test::art::figure, {0, 0});
    sprite(test::art::figure, {1.5f, 1.0f}).transform().setLocalScale({-1, 1, 1});
    auto& fx = sprite(test::art::spark, {-1.5f, -1.0f});
    fx.material = eng::Material(eng::ShaderKind::Additive);
    // Turned (from turned copies), turned and mirrored, and flashing white: the batch takes them all in order.
    sprite(test::art::figure, {-1.0f, 3.0f}).transform().setRotation(eng::quatFromZDegrees(30));
    auto& turnedMirrored = sprite(test::art::figure, {1.0f, 3.0f});
    turnedMirrored.transform().setRotation(eng::quatFromZDegrees(-50));
    turnedMirrored.transform().setLocalScale({-1, 1, 1});
    auto& flash = sprite(test::art::figure, {0.0f, -3.0f});
    flash.material = eng::Material(eng::ShaderKind::Int);
    flash.material.setFloat("_int", 0.6f);
    world.service<eng::RenderService>().addOverlay(eng::RenderService::kCanvasOrder, [this](eng::ScreenDraw& d) {
      // A clipped panel, a part-filled dial and a turned image between the batched copies.
      d.pushClip({600, 1500, 300, 200});
      d.panel({500, 1400, 500, 400});
      d.popClip();
      eng::ImageStyle dial;
      dial.fill = eng::FillMethod::Radial;
      dial.fillAmount = 0.6f;
      d.image(world.assets().sprite(test::art::figure), {100, 1450, 300, 300}, dial);
      eng::ImageStyle turned;
      turned.rotationDegrees = 20;
      d.image(world.assets().sprite(test::art::figure), {450, 1150, 200, 200}, turned);
      d.panel({100, 100, 880, 300});
      eng::TextStyle s;
      s.size = 60;
      s.outline = 3;
      d.text("同一幅画面", {100, 100, 880, 300}, s);
    });
  }
};

TEST_F(WindowPicture, WindowFallbackMatchesOffscreen) {
  build();
  draw();
  std::vector<test::Rgb> offscreen;
  for (int y = 0; y < height(); y += 3)
    for (int x = 0; x < width(); x += 3) offscreen.push_back(at(x, y));

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  std::string why;
  auto windowed = eng::SdlBackend::forWindow(window, world.log(), false, &why);
  ASSERT_TRUE(windowed) << why;
  // On OpenGL, hand what is gathered to the device every few rectangles: the picture must not change.
  windowed->draw().handOverEvery(4);
  world.service<eng::RenderService>().setBackend(windowed.get());
  frames(2);  // the second frame draws its text from the text pages, where lines move after their first
  // The GUI pass reaches the window and renderer through the bridge.
  EXPECT_EQ(eng::sdlWindow(world), window);
  EXPECT_EQ(eng::sdlRenderer(world), windowed->renderer());
  SDL_Surface* s = windowed->readPixels();
  ASSERT_NE(s, nullptr);
  int differ = 0;
  std::size_t i = 0;
  for (int y = 0; y < s->h; y += 3)
    for (int x = 0; x < s->w; x += 3, ++i) {
      const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      test::Rgb c{p[0], p[1], p[2]};
      differ += std::abs(c.r - offscreen[i].r) + std::abs(c.g - offscreen[i].g) + std::abs(c.b - offscreen[i].b) > 6;
    }
  SDL_FreeSurface(s);
  world.service<eng::RenderService>().setBackend(backend.get());
  EXPECT_EQ(eng::sdlWindow(world), nullptr);  // offscreen: no window
  EXPECT_EQ(eng::sdlRenderer(world), backend->renderer());
  windowed.reset();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_LT(differ, static_cast<int>(offscreen.size()) / 200);
}

}  // namespace
