// The fifty stages: every scene builds from its row, the corridor stages follow the fixed camera, the
// danger grows one new threat at a time, and each boss is the one its row names.
#include <set>
#include <string>

#include "content/battle/boss/boss_content.h"
#include "content/battle/stage/stage_spawning.h"
#include "content/battle/stage/stage_table.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "game/battle/monsters/guai.h"
#include "game/battle/spawning/inst.h"
#include "game/battle/stage/Cameras.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/stage/corridor.h"
#include "support/fixture.h"

namespace {

class StageTableTest : public test::WorldTest {
 protected:
  void SetUp() override {
    world.log().setEcho(false);
    content::registerAll(world);
  }
  template <class C>
  C* find() {
    C* out = nullptr;
    world.forEachActiveComponent([&](eng::Component& c) {
      if (!out) out = dynamic_cast<C*>(&c);
    });
    return out;
  }
};

TEST_F(StageTableTest, EveryStageOpensWithItsArenaClockAndBoss) {
  for (int n = 1; n <= content::kStageCount; ++n) {
    SCOPED_TRACE(n);
    const auto& row = content::stageRow(n);
    ASSERT_TRUE(world.scenes().has(content::stageSceneName(n)));
    world.loadScene(content::stageSceneName(n));
    world.step(1.0f / 60);
    EXPECT_EQ(world.sceneName(), "stage" + std::to_string(n));
    EXPECT_EQ(find<game::Cameras1>() != nullptr, n % 5 == 0) << "every fifth stage is a corridor";
    EXPECT_EQ(find<game::Cameras>() != nullptr, n % 5 != 0);
    EXPECT_EQ(find<game::corridor>() != nullptr, n % 5 == 0);
    auto* clock = find<game::Timee>();
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(clock->cc);
    EXPECT_EQ(clock->cc.get(), world.assets().templates().get(content::stageTemplate(n, row.boss)));
    EXPECT_EQ(clock->cc->tag(), "Finish");
    EXPECT_LT(row.JYmin, row.JYmax);
  }
  EXPECT_EQ(content::stageRow(15).boss, std::string(content::boss_paths::kBoss15));
  EXPECT_EQ(world.assets().templates().get(content::stageTemplate(15, content::stageRow(15).boss))->name(), "boss15");
}

TEST_F(StageTableTest, LaterStagesAreFasterStrongerAndAddOneThreatAtATime) {
  std::set<std::string> known;
  std::set<std::string> bosses;
  for (int n = 1; n <= content::kStageCount; ++n) {
    SCOPED_TRACE(n);
    const auto& row = content::stageRow(n);
    bosses.insert(row.boss);
    int added = 0;
    for (const auto& h : row.hazards)
      if (h.path && known.insert(h.path).second) ++added;
    EXPECT_LE(added, 1);
    if (n == 1) continue;
    const auto& before = content::stageRow(n - 1);
    EXPECT_LT(row.pace, before.pace);
    EXPECT_GT(row.strength, before.strength);
    EXPECT_GE(row.JYmax, before.JYmax);
  }
  EXPECT_GE(known.size(), 6u);
  EXPECT_EQ(bosses.size(), 4u) << "the brute, the dasher, the caster and boss15";
  // The base interval runs from 0.6 s toward 0.25 s (as a share of the first stage's).
  EXPECT_FLOAT_EQ(content::stageRow(1).pace, 1.0f);
  EXPECT_NEAR(content::stageRow(50).pace * 0.6f, 0.25f, 0.01f);
  // Stage 10's monsters are made tougher than stage 1's from the same template.
  auto* slime1 = world.assets().templates().get(content::stageTemplate(1, "monsters/slime"))->get<game::guai>();
  auto* slime10 = world.assets().templates().get(content::stageTemplate(10, "monsters/slime"))->get<game::guai>();
  ASSERT_TRUE(slime1 && slime10);
  EXPECT_GT(slime10->life, 2 * slime1->life);
}

}  // namespace
