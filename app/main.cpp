// huoyan: options, window, main loop.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "content/content.h"
#include "engine/assets/scenes.h"
#include "engine/platform/datadir.h"
#include "engine/scene/world.h"

namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr float kHeadlessDt = 1.0f / 60.0f;
// A frame longer than this (a stall, a dragged window) is clamped so that the game does not jump.
constexpr float kMaxFrameDt = 0.1f;

int usageError(const std::string& why) {
  std::fprintf(stderr, "huoyan: %s\n%s", why.c_str(), app::usage());
  return 2;
}

bool keepRunning(const app::Options& o, const eng::World& w) {
  return !w.quitRequested() && (!o.frames || w.time().frameCount < *o.frames);
}

int runHeadless(const app::Options& o, eng::World& world) {
  while (keepRunning(o, world)) world.step(kHeadlessDt);
  return 0;
}

int runWindowed(const app::Options& o, eng::World& world) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "huoyan: cannot open a window: %s (try --headless)\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("huoyan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "huoyan: cannot open a window: %s (try --headless)\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "huoyan: cannot draw to the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }
  world.setRenderEnabled(true);
  auto last = std::chrono::steady_clock::now();
  while (keepRunning(o, world)) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) world.requestQuit();
      if (ev.type == SDL_WINDOWEVENT) {
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            ev.window.event == SDL_WINDOWEVENT_HIDDEN)
          world.setFocused(false);
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_RESTORED)
          world.setFocused(true);
      }
    }
    auto now = std::chrono::steady_clock::now();
    float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameDt);
    last = now;
    SDL_SetRenderDrawColor(renderer, 16, 18, 28, 255);
    SDL_RenderClear(renderer);
    world.step(dt);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.error.empty()) return usageError(parsed.error);
  const app::Options& o = parsed.options;
  if (o.help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  if (o.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "huoyan: SDL failed to start: %s\n", SDL_GetError());
    return 1;
  }

  eng::World world;
  content::registerAll(world);
  std::string scene = o.scene.value_or(world.scenes().first());
  if (!world.scenes().has(scene)) return usageError("no scene named \"" + scene + "\"");

  std::string why;
  std::string dataDir = eng::platform::resolveDataDir(o.dataDir, &why);
  if (dataDir.empty()) {
    std::fprintf(stderr, "huoyan: %s\n", why.c_str());
    return 1;
  }
  world.setDataDir(dataDir);
  world.random().setSeed(o.seed.value_or(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count())));

  world.loadScene(scene);
  int rc = o.headless ? runHeadless(o, world) : runWindowed(o, world);
  SDL_Quit();
  return rc;
}
