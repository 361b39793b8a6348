// One battle frame of stage 1 with 150 monsters chasing the hero: registry, contacts, monsters, with
// rendering off and with rendering to the software target.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "tests/content/battle/battle_load.h"
#include "support/fixture.h"

namespace {

void battleFrame(benchmark::State& state, bool render, bool weapons = false) {
  test::TempDir dir;
  eng::World w;
  w.log().setEcho(false);
  w.setDataDir(dir.str());
  std::unique_ptr<eng::SdlBackend> backend;
  if (render) {
    backend = eng::SdlBackend::offscreen(1080, 1920, w.log(), nullptr);
    w.service<eng::RenderService>().setBackend(backend.get());
    w.setRenderEnabled(true);
  }
  content::registerAll(w);
  w.loadScene("stage1");
  w.step(1.0f / 60);
  if (weapons) test::allWeaponsAtSix(w);
  const int count = int(state.range(0));
  test::addMonsters(w, count);
  std::vector<eng::Entity*> scratch;
  for (int i = 0; i < 30; ++i) w.step(1.0f / 60);
  for (auto _ : state) {
    // Weapons thin the crowd: top it up outside the timing so every frame has the same load.
    state.PauseTiming();
    test::topUpMonsters(w, count, scratch);
    state.ResumeTiming();
    w.step(1.0f / 60);
    // The level-up panel would pause the world: pick nothing, keep it running.
    w.time().timeScale = 1;
  }
  state.counters["monsters"] = double(w.findWithTag(game::names::kMonsterTag).size());
  if (render) w.service<eng::RenderService>().setBackend(nullptr);
}

void BM_BattleFrame(benchmark::State& state) { battleFrame(state, false); }
void BM_BattleFrameRendered(benchmark::State& state) { battleFrame(state, true); }
void BM_BattleFrameAllWeapons6(benchmark::State& state) { battleFrame(state, false, true); }
BENCHMARK(BM_BattleFrame)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameRendered)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameAllWeapons6)->Arg(50)->Arg(100)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond);
// The same frame a fixed number of times: the run does not depend on the machine's speed, so instruction
// counts (under callgrind) compare from one build to the next.
BENCHMARK(BM_BattleFrameAllWeapons6)
    ->Name("BM_BattleFrameAllWeapons6Fixed")
    ->Arg(150)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
