// The battle frame late in a long run: the bot plays stage 1 from a fixed seed to minute 12 (hero and boss
// kept from falling), then a fixed ten seconds of play are timed, one frame an iteration. The replay runs
// once, outside the timing, and the timed frames are always the same ones, so the figure does not drift
// with the iteration count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/battle/paths.h"
#include "tests/content/battle/late_run.h"

namespace {

constexpr double kMinute = 61.0;  // the stage clock's minute, in seconds of game time
constexpr int kTimedFrames = 600;

void BM_LateRunFrame(benchmark::State& state) {
  test::LateRun run(1);
  run.playTo(double(state.range(0)) * kMinute);
  for (auto _ : state) run.frame();
  state.counters["monsters"] = double(run.world().findWithTag(game::names::kMonsterTag).size());
  state.counters["entities"] = double(run.world().entityCount());
}
BENCHMARK(BM_LateRunFrame)->Arg(12)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

// Resident memory of this process now, in MB (from /proc/self/status), or -1 where it cannot be read.
double residentMb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  double mb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) mb = std::atof(line + 6) / 1024.0;
  std::fclose(f);
  return mb;
}

// An hour of the bot's run, once: resident memory at a few minutes of it, and the frame's cost from minute
// 10 to 20 and from 51 to 60 (equal load: the field is full by then), which should not differ.
void BM_LongRunMemory(benchmark::State& state) {
  for (auto _ : state) {
    test::LateRun run(1);
    const int marks[] = {2, 5, 10, 20, 30, 34, 36, 40, 49, 51, 60};
    int last = 0;
    for (int minute : marks) {
      std::uint64_t frames = run.world().time().frameCount;
      auto began = std::chrono::steady_clock::now();
      run.playTo(minute * kMinute);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      state.counters["rss_min" + std::to_string(minute)] = residentMb();
      // The frame's cost from the previous mark to this one.
      if (minute == 20 || minute == 60)
        state.counters["ms_frame_min" + std::to_string(last) + "_" + std::to_string(minute)] =
            ms / double(run.world().time().frameCount - frames);
      last = minute;
    }
  }
}
BENCHMARK(BM_LongRunMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
