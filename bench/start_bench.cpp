// What start-up pays before the first frame, and what a one-frame screenshot pays after it: painting every
// generated sprite (one thread, and painted ahead on the cores), making every sound (one thread, and made
// ahead), and writing a 1080 x 1920 picture (SDL_image's writer, and ours).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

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

void BM_PaintAllArtOneThread(benchmark::State& state) {
  content::art::registerArt();
  const std::vector<std::string> keys = eng::art::keys();
  for (auto _ : state)
    for (auto& k : keys) benchmark::DoNotOptimize(eng::art::paint(k));
  state.counters["sprites"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_PaintAllArtOneThread)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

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
