// One rendered frame at 1080 x 1920 through the software renderer: a floor, 300 sprites, 150 text labels
// and 3,000 particle-sized quads (and the same through the battle's screen grade).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <string>

#include "content/art/art.h"
#include "content/art/sprite_keys.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sdl_draw.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace {

// Stands in for a particle renderer: many small additive quads through RenderContext::drawSprite.
struct Particles : eng::RendererOf<Particles> {
  int count = 3000;
  bool spin = true;
  eng::SpriteRef spark = nullptr;
  void draw(eng::RenderContext& ctx) override {
    eng::Material add(eng::ShaderKind::Additive);
    for (int i = 0; i < count; ++i) {
      float a = i * 0.618f, r = 0.5f + (i % 97) * 0.075f;
      eng::Mat4 m = glm::translate(eng::Mat4(1.0f), eng::Vec3(std::cos(a) * r * 0.6f, std::sin(a) * r, 0));
      if (spin) m = glm::rotate(m, a, eng::Vec3(0, 0, 1));
      ctx.drawSprite(spark, m, {0.25f, 0.25f}, eng::Color{1, 0.8f, 0.4f, 0.8f}, add);
    }
  }
};

// The battle camera's screen grade, as the lava stages set it: tint, lift and vignette over the picture.
struct Grade : eng::ImageEffectOf<Grade> {
  eng::Material mat{eng::ShaderKind::ScreenEffect};
  Grade() {
    mat.setFloat(eng::screen_effect::kVignette, 0.5f);
    mat.setColor(eng::screen_effect::kTint, eng::Color{1.0f, 0.88f, 0.8f, 1});
    mat.setColor(eng::screen_effect::kLift, eng::Color{0.1f, 0.02f, 0.0f, 0.08f});
  }
  void onRenderImage(eng::ImageBlit& image) override { image.blit(mat); }
};

struct Scene {
  eng::World world;
  std::unique_ptr<eng::SdlBackend> backend;
  std::vector<std::string> labels;
  bool freshLabels = false;

  explicit Scene(int sprites = 300, int texts = 150, int particles = 3000, bool graded = false) {
    content::art::registerArt();
    world.log().setEcho(false);
    std::string why;
    backend = eng::SdlBackend::offscreen(1080, 1920, world.log(), &why);
    auto& rs = world.service<eng::RenderService>();
    rs.setBackend(backend.get());
    world.setRenderEnabled(true);
    auto& camera = world.create("camera");
    camera.add<eng::Camera>().orthographicSize = 8;
    if (graded) camera.add<Grade>();
    auto& floor = world.create("floor").add<eng::SpriteRenderer>();
    floor.sprite = world.assets().sprite(content::keys::floorLava);
    floor.size = {9, 16};
    floor.tile = {2, 2};
    floor.sortingOrder = -100;
    const char* kinds[] = {content::keys::slime, content::keys::bat, content::keys::skeleton, content::keys::elite,
                           content::keys::caster, content::keys::gemSmall, content::keys::hero};
    for (int i = 0; i < sprites; ++i) {
      auto& e = world.create("s");
      e.transform().setPosition({(i % 17) * 0.53f - 4.2f, (i / 17) * 0.9f - 7.6f, 0});
      if (i % 2) e.transform().setLocalScale({-1, 1, 1});
      auto& r = e.add<eng::SpriteRenderer>();
      r.sprite = world.assets().sprite(kinds[i % 7]);
      if (i % 5 == 0) {
        r.material = eng::Material(eng::ShaderKind::Int);
        r.material.setFloat("_int", 0.5f);
      }
    }
    auto& p = world.create("particles").add<Particles>();
    p.spark = world.assets().sprite(content::keys::spark);
    p.count = particles;
    p.spin = std::getenv("NOSPIN") == nullptr;
    for (int i = 0; i < texts; ++i) labels.push_back(std::to_string(100 + i * 7));
    rs.addOverlay(eng::RenderService::kCanvasOrder, [this](eng::ScreenDraw& d) {
      eng::TextStyle s;
      s.size = 36;
      s.outline = 3;
      for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (freshLabels) labels[i] = std::to_string(world.time().frameCount * 151 + i);
        d.text(labels[i], {static_cast<float>(i % 10) * 108.0f, static_cast<float>(i / 10) * 120.0f + 40, 108, 50}, s);
      }
    });
    world.step(1.0f / 60);  // textures and strings made once, outside the timing
  }
  ~Scene() { world.service<eng::RenderService>().setBackend(nullptr); }
};

// Arguments: sprites, text labels, particle quads. The first is the frame the game must manage; the others
// split its cost (floor alone, each part alone).
// "allCpu": the process's CPU time a frame, every drawing thread's included (the CPU column is the calling
// thread's alone); on a shared machine it moves less with the load than the wall time does.
void frames(benchmark::State& state, Scene& scene) {
  const std::clock_t before = std::clock();
  for (auto _ : state) scene.world.step(1.0f / 60);
  const double ms = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  state.counters["allCpu_ms"] = ms / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_RenderFrame1080x1920(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  frames(state, scene);
  state.counters["quads"] = scene.backend->draw().quadsThisFrame();
}
BENCHMARK(BM_RenderFrame1080x1920)
    ->Args({300, 150, 3000})
    ->Args({0, 0, 0})
    ->Args({300, 0, 0})
    ->Args({0, 150, 0})
    ->Args({0, 0, 3000})
    ->Unit(benchmark::kMillisecond);

// The same frame through the battle's screen grade.
void BM_RenderFrameGraded(benchmark::State& state) {
  Scene scene(300, 150, 3000, true);
  frames(state, scene);
}
BENCHMARK(BM_RenderFrameGraded)->Unit(benchmark::kMillisecond);

// The same frame with every label a new string (damage numbers that never repeat).
void BM_RenderFrameFreshLabels(benchmark::State& state) {
  Scene scene;
  scene.freshLabels = true;
  for (auto _ : state) scene.world.step(1.0f / 60);
}
BENCHMARK(BM_RenderFrameFreshLabels)->Unit(benchmark::kMillisecond);

// What start-up pays for the art: in bench/start_bench.cpp.

}  // namespace
