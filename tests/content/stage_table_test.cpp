// The fifty stages: every scene builds from its row, the corridor stages follow the fixed camera, the
// danger grows one new threat at a time, and each boss is the one its row names, as tough and as hard-
// hitting as its row says.
#include <map>
#include <set>
#include <string>

#include "content/battle/boss/boss_content.h"
#include "content/battle/stage/stage_spawning.h"
#include "content/battle/stage/stage_table.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "game/battle/boss/AddBossLife.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/hero/hit.h"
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
  eng::Entity& boss(const std::string& path) {
    eng::Entity* t = world.assets().templates().get(path);
    EXPECT_NE(t, nullptr) << path;
    return *t;
  }
  // Every damage a boss deals, by the name the recap gives it: its touch and what its attacks make.
  std::map<std::string, int> damages(eng::Entity& b) {
    std::map<std::string, int> out;
    auto note = [&](const eng::Entity& e) {
      for (auto* h : e.getAllInChildren<game::hitn>(true)) out[h->from] = h->h;
    };
    note(b);
    for (auto* skills : b.getAllInChildren<game::BossSkill>(true))
      for (auto* attack : {&skills->skill01, &skills->skill02, &skills->skill03, &skills->skill04})
        if (*attack) note(**attack);
    return out;
  }
  static float lifeOf(const eng::Entity& b) {
    if (auto* x = b.get<game::boss>()) return x->life;
    if (auto* x = b.get<game::boss1>()) return x->life;
    if (auto* x = b.get<game::boss2>()) return x->life;
    return 0;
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

// A stage's boss hurts by its stage's bite: its touch and everything its attacks make deal the kind's own
// damage times bossBite.
TEST_F(StageTableTest, EveryDamageOfALateBossGrowsWithTheStagesBite) {
  for (int n : {28, 29, 30, 15}) {  // the brute, the dasher, the caster and boss15
    SCOPED_TRACE(n);
    const auto& row = content::stageRow(n);
    ASSERT_GT(row.bossBite, 1.2f) << "a multiplier the rounded damages show";
    auto base = damages(boss(row.boss));
    auto late = damages(boss(content::stageTemplate(n, row.boss)));
    EXPECT_GE(base.size(), 3u) << "the touch and at least two attacks";
    ASSERT_EQ(late.size(), base.size());
    for (auto [from, d] : base) {
      SCOPED_TRACE(from);
      ASSERT_TRUE(late.count(from));
      EXPECT_NEAR(float(late[from]), float(d) * row.bossBite, 0.5f);
    }
  }
}

// Stage 15's boss is as tough as the table makes its neighbours: its life over its kind's own is the row's
// bossLife, like stage 14's and 16's, and its heal grows with it.
TEST_F(StageTableTest, StageFifteensBossIsScaledLikeItsNeighbours) {
  float last = 0;
  for (int n : {14, 15, 16}) {
    SCOPED_TRACE(n);
    const auto& row = content::stageRow(n);
    eng::Entity& own = boss(row.boss);
    eng::Entity& staged = boss(content::stageTemplate(n, row.boss));
    const float ratio = lifeOf(staged) / lifeOf(own);
    EXPECT_NEAR(ratio, row.bossLife, 1e-4f);
    EXPECT_GT(ratio, last);
    last = ratio;
    if (auto* heal = staged.getInChildren<game::AddBossLife>(true)) {
      auto* ownHeal = own.getInChildren<game::AddBossLife>(true);
      ASSERT_NE(ownHeal, nullptr);
      EXPECT_NEAR(heal->add / lifeOf(staged), ownHeal->add / lifeOf(own), 1e-5f);
      EXPECT_NEAR(heal->cap / lifeOf(staged), ownHeal->cap / lifeOf(own), 1e-5f);
    }
  }
  EXPECT_NE(boss(content::stageTemplate(15, content::stageRow(15).boss)).getInChildren<game::AddBossLife>(true),
            nullptr);
}

}  // namespace
