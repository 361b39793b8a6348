#pragma once
// A World drawn offscreen by the SDL software renderer, with helpers to read the frame's pixels. The engine's
// test drawings (test_art.h) are registered; a test of the game's art registers that too.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite_renderer.h"
#include "support/fixture.h"
#include "support/test_art.h"

namespace test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class RenderTest : public WorldTest {
 protected:
  explicit RenderTest(int width = 1080, int height = 1920) {
    test::art::registerTestArt();
    attach(width, height);
  }
  ~RenderTest() override {
    if (pixels_) SDL_FreeSurface(pixels_);
    world.service<eng::RenderService>().setBackend(nullptr);
  }

  void attach(int width, int height) {
    std::string why;
    backend = eng::SdlBackend::offscreen(width, height, world.log(), &why);
    ASSERT_TRUE(backend) << why;
    world.service<eng::RenderService>().setBackend(backend.get());
    world.setRenderEnabled(true);
  }

  // Runs one frame (drawn) and keeps its pixels.
  void draw() {
    frames(1);
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = backend->readPixels();
    ASSERT_NE(pixels_, nullptr);
  }

  Rgb at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch;
    const Uint8* p = row + x * 4;  // RGBA32: bytes R, G, B, A
    return {p[0], p[1], p[2]};
  }
  int width() const { return pixels_->w; }
  int height() const { return pixels_->h; }

  // A camera at the origin showing 16 world units top to bottom, so 1 unit = height / 16 pixels.
  eng::Camera& camera(eng::Color background = eng::Color::hex(0x203040)) {
    auto& e = world.create("camera");
    auto& c = e.add<eng::Camera>();
    c.orthographicSize = 8.0f;
    c.background = background;
    return c;
  }
  // The pixel at a world position for the camera above.
  std::pair<int, int> pixelOf(eng::Vec2 w) const {
    float ppu = height() / 16.0f;
    return {static_cast<int>(width() / 2.0f + w.x * ppu), static_cast<int>(height() / 2.0f - w.y * ppu)};
  }
  Rgb atWorld(eng::Vec2 w) const {
    auto [x, y] = pixelOf(w);
    return at(x, y);
  }

  eng::SpriteRenderer& sprite(const char* key, eng::Vec2 pos, eng::Vec2 size = {0, 0}, int order = 0) {
    auto& e = world.create(key);
    e.transform().setPosition({pos.x, pos.y, 0});
    auto& r = e.add<eng::SpriteRenderer>();
    r.sprite = world.assets().sprite(key);
    r.size = size;
    r.sortingOrder = order;
    return r;
  }

  // Saves the frame into the test's temporary folder, or into $HUOYAN_RENDER_PNG_DIR when a developer
  // asks for the pictures to look at them.
  std::string save(const std::string& name) {
    const char* keep = std::getenv("HUOYAN_RENDER_PNG_DIR");
    std::string path = (keep ? std::string(keep) : dir.str()) + "/" + name;
    std::string why;
    EXPECT_TRUE(backend->savePng(path, &why)) << why;
    return path;
  }

  std::unique_ptr<eng::SdlBackend> backend;

 private:
  SDL_Surface* pixels_ = nullptr;
};

}  // namespace test
