// The particle cycle shortened by the cooldown upgrade.
#include "../battle_fixture.h"
#include "engine/particles/particle_system.h"
#include "game/battle/experience/experience.h"

namespace {

TEST(ParticleCooldown, EachLevelTakesASecondOffTheCycle) {
  struct Case {
    int level;
    float cycle;
  };
  // A cycle the cooldown would end at zero or below keeps the shortest one.
  for (auto c : {Case{0, 3.0f}, Case{1, 2.0f}, Case{2, 1.0f}, Case{3, game::LengQUe::kShortestCycle},
                 Case{9, game::LengQUe::kShortestCycle}}) {
    eng::World w;
    w.log().setEcho(false);
    w.assets().addRecord<game::MyData>(game::records::kRunState, [&](eng::World&) {
      auto md = std::make_unique<game::MyData>();
      md->cccc.resize(12);
      md->cccc[game::MyData::冷却].lv = c.level;
      return md;
    });
    auto& wheel = w.create("wheel");
    auto& ps = wheel.add<eng::ParticleSystem>();
    ps.main.duration = 3.0f;
    wheel.add<game::LengQUe>();
    w.step(1.0f / 60);
    EXPECT_FLOAT_EQ(ps.duration(), c.cycle) << "level " << c.level;
    EXPECT_TRUE(ps.isPlaying());
  }
}

}  // namespace
