// The frame loop and the lookups, with 2,000 entities.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/world.h"

namespace {

struct Counter : eng::ComponentOf<Counter> {
  int n = 0;
  // Does almost nothing, so a step's time goes mainly to the loop that reaches it.
  void update() override { ++n; }
};

void populate(eng::World& w, int count) {
  w.log().setEcho(false);
  for (int i = 0; i < count; ++i) {
    auto& e = w.create("e" + std::to_string(i));
    // Tags i = 0, 10, 20 and so on, so 2,000 entities give 200 matches, e0 the first.
    e.setTag(i % 10 == 0 ? "Finish" : "Untagged");
    e.add<Counter>();
  }
}

void BM_WorldStep2000(benchmark::State& state) {
  eng::World w;
  populate(w, 2000);
  // One step before the timed loop keeps first-step work out of the figure.
  w.step(1.0f / 60);
  for (auto _ : state) w.step(1.0f / 60);
}
BENCHMARK(BM_WorldStep2000);

void BM_FindByName2000(benchmark::State& state) {
  eng::World w;
  populate(w, 2000);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.find("e1999"));
    // Starts with a miss, as i is 0, then alternates with e7.
    benchmark::DoNotOptimize(w.find(i++ % 2 ? "e7" : "missing"));
  }
}
BENCHMARK(BM_FindByName2000);

void BM_FindByTag2000(benchmark::State& state) {
  eng::World w;
  populate(w, 2000);
  for (auto _ : state) benchmark::DoNotOptimize(w.findWithTag("Finish"));
}
BENCHMARK(BM_FindByTag2000);

}  // namespace
