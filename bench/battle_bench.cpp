// One battle frame of stage 1 with 150 monsters chasing the hero: registry, contacts, monsters, with
// rendering off and with rendering to the software target.
#include <benchmark/benchmark.h>

#include "content/battle/tuning.h"
#include "content/content.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "support/fixture.h"

namespace {

void fill(eng::World& w, int count) {
  const char* kinds[] = {content::tuning::slime.path, content::tuning::bat.path, content::tuning::skeleton.path};
  for (int i = 0; i < count; ++i) {
    float angle = float(i) * 2.399f, r = 3.0f + float(i % 12);
    w.instantiate(w.assets().templates().get(kinds[i % 3]), eng::Vec3(std::cos(angle) * r, std::sin(angle) * r * 0.6f, 0),
                  eng::identityQuat());
  }
}

void battleFrame(benchmark::State& state, bool render) {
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
  fill(w, 150);
  for (int i = 0; i < 30; ++i) w.step(1.0f / 60);
  for (auto _ : state) w.step(1.0f / 60);
  state.counters["monsters"] = double(w.findWithTag(game::names::kMonsterTag).size());
  if (render) w.service<eng::RenderService>().setBackend(nullptr);
}

void BM_BattleFrame150(benchmark::State& state) { battleFrame(state, false); }
void BM_BattleFrame150Rendered(benchmark::State& state) { battleFrame(state, true); }
BENCHMARK(BM_BattleFrame150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame150Rendered)->Unit(benchmark::kMillisecond);

}  // namespace
