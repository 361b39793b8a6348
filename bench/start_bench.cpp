// What start-up pays before the first frame, and what a one-frame screenshot pays after it: the whole
// windowed start of the game's own binary to its first drawn frame (needs a display: run the benchmarks
// under xvfb-run), painting every generated sprite (one thread, and painted ahead on the cores), making every
// sound (one thread, and made ahead), and writing a 1080 x 1920 picture (SDL_image's writer, and ours).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/art/art.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/synth.h"
#include "engine/render/art.h"
#include "engine/render/png.h"

namespace {

extern "C" char** environ;

// One windowed start of the game built beside this program, in a fresh data folder (so it opens on its first
// scene): the seconds from spawning it to its log line saying the first frame is drawn, and the figure that
// line gives (counted from the program's own start, so it leaves out loading the program). Negative when
// the game did not get that far.
struct Start {
  double spawnToFrame = -1, logged = -1;
};
Start startOnce(const std::filesystem::path& game, bool dummySound) {
  Start out;
  char tmpl[] = "/tmp/huoyan-start-XXXXXX";
  if (!::mkdtemp(tmpl)) return out;
  const std::string dir = tmpl;
  std::vector<std::string> args = {game.string(), "--frames", "3", "--data-dir", dir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("SDL_AUDIODRIVER=", 0) != 0) env.emplace_back(*e);
  if (dummySound) env.emplace_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int fds[2];
  if (::pipe(fds) != 0) return out;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  const auto began = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned == 0) {
    FILE* err = ::fdopen(fds[0], "r");
    char line[1024];
    while (err && std::fgets(line, sizeof line, err)) {
      const char* at = std::strstr(line, "start: first frame drawn ");
      if (at && out.spawnToFrame < 0) {
        out.spawnToFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        out.logged = std::atof(at + std::strlen("start: first frame drawn ")) / 1000.0;
      }
    }
    if (err) std::fclose(err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out = {};
  } else {
    ::close(fds[0]);
  }
  std::filesystem::remove_all(dir);
  return out;
}

// The windowed start to the first frame, with the sound device as the machine has it (0) or SDL's dummy
// sound driver (1). Fastest and median over ten starts: --benchmark_filter=WindowedStart under xvfb-run.
void BM_WindowedStartToFirstFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "huoyan";
  double logged = 0;
  for (auto _ : state) {
    Start s = startOnce(game, state.range(0) == 1);
    if (s.spawnToFrame < 0) {
      state.SkipWithError("the game did not draw its first frame");
      return;
    }
    state.SetIterationTime(s.spawnToFrame);
    logged += s.logged;
  }
  state.counters["logged_ms"] = benchmark::Counter(logged * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowedStartToFirstFrame)
    ->ArgName("dummy_sound")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

void BM_PaintAllArtOneThread(benchmark::State& state) {
  content::art::registerArt();
  const std::vector<std::string> keys = eng::art::keys();
  for (auto _ : state)
    for (auto& k : keys) benchmark::DoNotOptimize(eng::art::paint(k));
  state.counters["sprites"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_PaintAllArtOneThread)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// What every texture upload pays before SDL sees the picture: the painted floats made into bytes.
void BM_ArtBytesAllSprites(benchmark::State& state) {
  content::art::registerArt();
  std::vector<eng::art::Image> painted;
  for (auto& k : eng::art::keys()) painted.push_back(eng::art::paint(k));
  std::size_t bytes = 0;
  for (auto& img : painted) bytes += img.px.size() * 4;
  for (auto _ : state)
    for (auto& img : painted) {
      std::vector<std::uint8_t> out = img.rgba8();
      benchmark::DoNotOptimize(out.data());
    }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ArtBytesAllSprites)->Unit(benchmark::kMillisecond);

void BM_PaintAllArtAhead(benchmark::State& state) {
  content::art::registerArt();
  const std::vector<std::string> keys = eng::art::keys();
  for (auto _ : state) {
    eng::art::paintAhead(keys);
    for (auto& k : keys) benchmark::DoNotOptimize(eng::art::takePainted(k));
  }
}
BENCHMARK(BM_PaintAllArtAhead)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

void BM_SynthesizeAllClipsOneThread(benchmark::State& state) {
  content::sounds::registerSounds();
  for (auto _ : state)
    for (auto& k : eng::audio::clipKeys()) benchmark::DoNotOptimize(eng::audio::synthesize(k, eng::audio::kPreferredRate));
}
BENCHMARK(BM_SynthesizeAllClipsOneThread)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Each iteration at a rate not made before, so nothing is kept from the last one.
void BM_SynthesizeAllClipsAhead(benchmark::State& state) {
  content::sounds::registerSounds();
  int rate = eng::audio::kPreferredRate;
  for (auto _ : state) {
    ++rate;
    eng::audio::synthesizeAhead(eng::audio::clipKeys(), rate);
    for (auto& k : eng::audio::clipKeys()) benchmark::DoNotOptimize(eng::audio::synthesized(k, rate));
  }
}
BENCHMARK(BM_SynthesizeAllClipsAhead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A picture like a battle screenshot: smooth areas and busy ones.
struct Picture {
  static constexpr int kW = 1080, kH = 1920;
  std::vector<std::uint8_t> px = std::vector<std::uint8_t>(std::size_t(kW) * kH * 4);
  std::string dir;
  Picture() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        std::uint8_t* p = &px[(std::size_t(y) * kW + x) * 4];
        const bool busy = ((x / 64) + (y / 64)) % 3 == 0;
        p[0] = static_cast<std::uint8_t>(busy ? (x * 7 + y * 13) ^ (x * y) : 40 + y / 16);
        p[1] = static_cast<std::uint8_t>(busy ? x * y / 5 : 20 + x / 12);
        p[2] = static_cast<std::uint8_t>(busy ? x ^ y : 60);
        p[3] = 255;
      }
    char tmpl[] = "/tmp/huoyan-bench-XXXXXX";
    dir = ::mkdtemp(tmpl);
  }
  ~Picture() { std::filesystem::remove_all(dir); }
};

void BM_ScreenshotPngSdlImage(benchmark::State& state) {
  Picture pic;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pic.px.data(), Picture::kW, Picture::kH, 32, Picture::kW * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  const std::string path = pic.dir + "/shot.png";
  for (auto _ : state) IMG_SavePNG(s, path.c_str());
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  SDL_FreeSurface(s);
}
BENCHMARK(BM_ScreenshotPngSdlImage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScreenshotPng(benchmark::State& state) {
  Picture pic;
  const std::string path = pic.dir + "/shot.png";
  std::string why;
  for (auto _ : state) eng::writePng(path, pic.px.data(), Picture::kW, Picture::kH, Picture::kW * 4, &why);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
