// The battle frame late in a long run: the bot plays stage 1 from a fixed seed to minute 12 (hero and boss
// kept from falling), then a fixed ten seconds of play are timed, one frame an iteration. The replay runs
// once, outside the timing, and the timed frames are always the same ones, so the figure does not drift
// with the iteration count.
#include <benchmark/benchmark.h>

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

}  // namespace
