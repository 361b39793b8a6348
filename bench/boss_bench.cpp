// One boss-phase frame of stage 1: the brute fighting, its rings and markers in the air, and 150 monsters.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/battle/boss/boss_content.h"
#include "content/battle/tuning.h"
#include "content/content.h"
#include "engine/scene/world.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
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

void BM_BossPhaseFrame(benchmark::State& state) {
  test::TempDir dir;
  eng::World w;
  w.log().setEcho(false);
  w.setDataDir(dir.str());
  content::registerAll(w);
  w.loadScene("stage1");
  w.step(1.0f / 60);
  auto* md = w.assets().load<game::MyData>(game::records::kRunState);
  eng::Entity* boss = w.instantiate(w.assets().templates().get(content::boss_paths::kBrute), eng::Vec3(3, 0, 0),
                                    eng::identityQuat());
  auto* skills = boss->getInChildren<game::BossSkill>();
  const int count = int(state.range(0));
  fill(w, count - 1);
  // Half a second of game time runs untimed, so the timed frames don't start on freshly spawned
  // monsters.
  for (int i = 0; i < 30; ++i) w.step(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    int alive = int(w.findWithTag(game::names::kMonsterTag).size());
    // Indices restart at 0 on each refill, so a single replacement is a slime at (3, 0).
    if (alive < count) fill(w, count - alive);
    md->boss生命 = 1000;  // it never falls here
    // Reset before every step, so damage can't build up from frame to frame.
    md->生命 = 1000;
    // Its attacks keep coming: a ring and a slam every second of frames.
    if (++frame % 60 == 0) {
      // First reached on the 60th iteration; a shorter run times no attacks started here.
      skills->s01();
      skills->s02();
    }
    state.ResumeTiming();
    w.step(1.0f / 60);
    // Undoes any pause the step caused, which would otherwise leave later iterations timing a
    // stopped world.
    w.time().timeScale = 1;
  }
}
BENCHMARK(BM_BossPhaseFrame)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
