// Battle frames through the accelerated SDL renderer (OpenGL where there is one) into a real window with
// vsync off, as a player's window shows them. Needs a display:
//   xvfb-run -s '-screen 0 1280x2000x24' build/bench --benchmark_filter=Gl
// Without one (no DISPLAY, or only SDL's software renderer) every benchmark here is skipped with a message.
// Arguments are the window's width and height: the game's own window (540 x 960) and a full 1080 x 1920
// canvas. The label names the renderer SDL picked and the GL driver behind it; fps is frames a second, calls
// the draw calls of the last frame and fill the pixels it shaded in windows' worth (fill0 the same for the
// frame it starts from, which is the same every run); text is the lines of text made a frame (each a font
// rendering) and recycled the text pages emptied for new lines over the run.
// Time is wall time; CPU is the whole process's (Mesa's software GL rasterises on threads of its own), which
// on a busy machine says more than the wall time does.
// With HUOYAN_BENCH_PNG=DIR each battle benchmark also writes the frame it starts from to DIR (the same
// frame every run), to compare pictures across changes to the renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sdl_draw.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "support/fixture.h"
#include "tests/content/battle/battle_load.h"

namespace {

// A shown window with the accelerated renderer and no vsync; `skip` says why there is none.
struct GlWindow {
  SDL_Window* window = nullptr;
  std::unique_ptr<eng::SdlBackend> backend;
  std::string skip, label;
  bool video = false;

  GlWindow(eng::Log& log, int w, int h) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      skip = "no display: run under xvfb-run -s '-screen 0 1280x2000x24'";
      return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      skip = std::string("no video: ") + SDL_GetError();
      return;
    }
    video = true;
    window = SDL_CreateWindow("gl bench", 0, 0, w, h, SDL_WINDOW_SHOWN);
    if (!window) {
      skip = std::string("no window: ") + SDL_GetError();
      return;
    }
    backend = eng::SdlBackend::forWindow(window, log, false, &skip, /*vsync=*/false);
    if (!backend) return;
    if (backend->software()) {
      skip = "SDL offers only its software renderer here (video driver " +
             std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + ")";
      return;
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(backend->renderer(), &ow, &oh);
    if (ow != w || oh != h) {
      skip = "the window came out " + std::to_string(ow) + " x " + std::to_string(oh) +
             ": make the display larger (xvfb-run -s '-screen 0 1280x2000x24')";
      return;
    }
    eng::platform::GraphicsInfo info;
    backend->describe(info);
    label = info.device + " / " + info.glRenderer;
    if (const char* t = std::getenv("LP_NUM_THREADS")) label += " / LP_NUM_THREADS=" + std::string(t);
  }
  ~GlWindow() {
    backend.reset();
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ready(benchmark::State& state) {
    if (skip.empty() && backend) {
      state.SetLabel(label);
      return true;
    }
    state.SkipWithError(skip.c_str());
    return false;
  }
};

// Stage 1 with 150 monsters chasing the hero and every weapon at level 6 (their shots and sparks drawn),
// the late game's load, drawn into the window.
struct GlBattle {
  test::TempDir dir;
  eng::World w;
  std::unique_ptr<GlWindow> gl;
  std::vector<eng::Entity*> scratch;
  static constexpr int kMonsters = 150;
  double startFill = 0;
  std::uint64_t linesAtStart = 0, recycledAtStart = 0;

  GlBattle(int width, int height) {
    w.log().setEcho(false);
    w.setDataDir(dir.str());
    gl = std::make_unique<GlWindow>(w.log(), width, height);
    if (!gl->skip.empty()) return;
    w.service<eng::RenderService>().setBackend(gl->backend.get());
    w.setRenderEnabled(true);
    content::registerAll(w);
    w.loadScene("stage1");
    w.step(1.0f / 60);
    gl->backend->prewarmArt();
    test::allWeaponsAtSix(w);
    test::addMonsters(w, kMonsters);
    for (int i = 0; i < 60; ++i) simulate(true);
    // The frame it starts from is the same every run: its fill is the figure to compare across changes.
    w.service<eng::RenderService>().render(w);
    {
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(gl->backend->renderer(), &ow, &oh);
      startFill = gl->backend->draw().filledThisFrame() / (double(ow) * oh);
    }
    if (const char* dir = std::getenv("HUOYAN_BENCH_PNG")) {
      std::string path = std::string(dir) + "/gl-battle-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
      std::string why;
      if (!gl->backend->savePng(path, &why)) std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
    }
    gl->backend->present();
    linesAtStart = gl->backend->draw().text().linesMade();
    recycledAtStart = gl->backend->draw().text().pagesRecycled();
  }
  ~GlBattle() { w.service<eng::RenderService>().setBackend(nullptr); }

  // One frame of the game; weapons thin the crowd, so it is topped up first to keep the load even.
  void simulate(bool render) {
    test::topUpMonsters(w, kMonsters, scratch);
    w.setRenderEnabled(render);
    w.step(1.0f / 60);
    w.time().timeScale = 1;  // the level-up panel would pause the world: pick nothing, keep it running
    if (render) gl->backend->present();
  }
  void counters(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    eng::SdlDraw& d = gl->backend->draw();
    state.counters["quads"] = d.quadsThisFrame();
    state.counters["calls"] = d.drawCallsThisFrame();
    // Pixels shaded, in windows' worth: the work a software GL does a frame, whatever the machine's load.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(gl->backend->renderer(), &ow, &oh);
    state.counters["fill"] = d.filledThisFrame() / (double(ow) * oh);
    state.counters["fill0"] = startFill;
    state.counters["text"] = double(d.text().linesMade() - linesAtStart) / double(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["recycled"] = double(d.text().pagesRecycled() - recycledAtStart);
    state.counters["monsters"] = double(w.findWithTag(game::names::kMonsterTag).size());
  }
};

// The whole frame: simulation, drawing and presenting, what the window's frame rate is.
void BM_GlBattleFrame(benchmark::State& state) {
  GlBattle b(int(state.range(0)), int(state.range(1)));
  if (!b.gl->ready(state)) return;
  for (auto _ : state) b.simulate(true);
  b.counters(state);
}

// Drawing and presenting alone: the simulation steps outside the timing.
void BM_GlBattleDraw(benchmark::State& state) {
  GlBattle b(int(state.range(0)), int(state.range(1)));
  if (!b.gl->ready(state)) return;
  auto& rs = b.w.service<eng::RenderService>();
  for (auto _ : state) {
    state.PauseTiming();
    b.simulate(false);
    state.ResumeTiming();
    rs.render(b.w);
    b.gl->backend->present();
  }
  b.counters(state);
}

// The floor of any frame: the window cleared to the background and presented, nothing drawn.
void BM_GlEmptyFrame(benchmark::State& state) {
  eng::Log log;
  log.setEcho(false);
  GlWindow gl(log, int(state.range(0)), int(state.range(1)));
  if (!gl.ready(state)) return;
  for (auto _ : state) {
    gl.backend->beginFrame(eng::Color::hex(0x10121C));
    gl.backend->endFrame();
    gl.backend->present();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_GlBattleFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GlBattleDraw)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GlEmptyFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
