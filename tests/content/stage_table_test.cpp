// The fifty stages: every scene builds from its row, the corridor stages follow the fixed camera, the
// danger grows one new threat at a time and the older ones keep coming back, every threat a row names comes
// into play, and each boss is the one its row names, as tough and as hard-hitting as its row says.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "content/battle/boss/boss_content.h"
#include "content/battle/stage/stage_spawning.h"
#include "content/battle/stage/stage_table.h"
#include "content/battle/tuning.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "content/battle/hazards/hazard_content.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/hazards/guai_butt.h"
#include "game/battle/hazards/guai_pendu.h"
#include "game/battle/hazards/ttanping.h"
#include "game/battle/hero/hit.h"
#include "game/battle/boss/AddBossLife.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/monsters/guai.h"
#include "game/battle/paths.h"
#include "game/battle/spawning/inst.h"
#include "game/battle/stage/Cameras.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/stage/corridor.h"
#include "game/data/MyData.h"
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
  template <class C>
  std::vector<C*> all() {
    std::vector<C*> out;
    world.forEachActiveComponent([&](eng::Component& c) {
      if (auto* x = dynamic_cast<C*>(&c)) out.push_back(x);
    });
    return out;
  }
};

// What a tree is made of: the kinds of its components, entity by entity, depth first.
std::vector<std::vector<std::type_index>> makeup(const eng::Entity& e) {
  std::vector<std::vector<std::type_index>> out;
  std::vector<std::type_index> own;
  for (auto& c : e.components()) own.emplace_back(typeid(*c));
  out.push_back(own);
  for (auto* ch : e.transform().children()) {
    auto below = makeup(ch->entity());
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

bool empty(const eng::Entity& e) { return e.components().empty() && e.transform().children().empty(); }

std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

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

// Every threat a row names comes into play as the thing it is, at every stage. The clock is fast-forwarded:
// each waiting spawner's gate is moved on to its minute (which must come before the boss), and then every
// spawner is made due at once, so each makes one copy on the next frame.
TEST_F(StageTableTest, EveryThreatOfARowComesIntoPlayWithItsRealMakeup) {
  auto& tp = world.assets().templates();
  for (int n = 1; n <= content::kStageCount; ++n) {
    SCOPED_TRACE(n);
    const auto& row = content::stageRow(n);
    world.loadScene(content::stageSceneName(n));
    world.step(1.0f / 60);
    for (auto* gate : all<game::dela_bossskill>()) {
      EXPECT_LT(gate->dealy, 5 * 61.0f) << "a hazard that would join only after the boss came";
      gate->time = gate->dealy;
    }
    frames(2);  // the gates open; the spawners behind them start
    std::vector<std::string> threats = {content::tuning::slime.path, content::tuning::bat.path,
                                        content::tuning::skeleton.path, content::tuning::caster.path};
    for (const auto& h : row.hazards)
      if (h.path) threats.emplace_back(h.path);
    std::set<std::string> spawning;
    for (auto* s : all<game::inst>()) {
      ASSERT_TRUE(s->g);
      EXPECT_FALSE(empty(*s->g)) << "the spawner of " << s->entity().name() << " makes empty copies";
      spawning.insert(s->g->name());
      s->time = 1000;
    }
    EXPECT_EQ(spawning.size(), threats.size());
    frames(1);
    for (const std::string& path : threats) {
      SCOPED_TRACE(path);
      EXPECT_TRUE(spawning.count(leafOf(path))) << "no spawner makes it";
      eng::Entity* made = world.find(leafOf(path) + "(Clone)");
      ASSERT_NE(made, nullptr) << "never came into play";
      EXPECT_FALSE(empty(*made));
      EXPECT_EQ(makeup(*made), makeup(*tp.get(path))) << "not built as its own template is";
    }
  }
}

// The same through play: the last stage, whose threats all join from the first minute, played on (the hero
// kept standing) until each of them has come, each as its own template is.
TEST_F(StageTableTest, TheLastStagesThreatsAllComeInPlay) {
  const int n = content::kStageCount;
  auto& tp = world.assets().templates();
  auto* md = world.assets().load<game::MyData>(game::records::kRunState);
  world.loadScene(content::stageSceneName(n));
  std::set<std::string> waiting;
  for (const auto& h : content::stageRow(n).hazards)
    if (h.path) waiting.insert(h.path);
  ASSERT_EQ(waiting.size(), 4u);
  for (int frame = 0; frame < 60 * 61 && !waiting.empty(); ++frame) {
    if (md->生命上限 > 0) md->生命 = float(md->生命上限);
    frames(1);
    for (auto it = waiting.begin(); it != waiting.end();) {
      eng::Entity* made = world.find(leafOf(*it) + "(Clone)");
      if (!made) {
        ++it;
        continue;
      }
      EXPECT_EQ(makeup(*made), makeup(*tp.get(*it))) << *it;
      it = waiting.erase(it);
    }
  }
  EXPECT_EQ(waiting, std::set<std::string>{}) << "not seen in the first minute";
}

// The whirlwind and the vent's sparks touch harder stage by stage, as the monsters do.
TEST_F(StageTableTest, TheHazardsBiteHarderInLaterStages) {
  auto& tp = world.assets().templates();
  // The touch of a template (its first hurting part, switched on or not yet), or -1 without one.
  auto bite = [](const eng::Entity* e) {
    auto* h = e ? e->getInChildren<game::hitn>(true) : nullptr;
    return h ? h->h : -1;
  };
  auto sparksOf = [&](const std::string& vent) -> const eng::Entity* {
    auto* s = tp.get(vent)->get<game::ttanping>();
    return s ? s->b.get() : nullptr;
  };
  const std::string whirl = content::tuning::kWhirlwind, vent = content::tuning::kVent;
  ASSERT_GT(bite(tp.get(whirl)), 0);
  ASSERT_GT(bite(sparksOf(vent)), 0);
  EXPECT_GT(bite(tp.get(content::stageTemplate(50, whirl))), bite(tp.get(content::stageTemplate(16, whirl))));
  EXPECT_GE(bite(tp.get(content::stageTemplate(16, whirl))), bite(tp.get(whirl)));
  EXPECT_GT(bite(sparksOf(content::stageTemplate(50, vent))), bite(sparksOf(content::stageTemplate(20, vent))));
  EXPECT_GE(bite(sparksOf(content::stageTemplate(20, vent))), bite(sparksOf(vent)));
}

// What a stage's monsters fire bites by the stage too: the caster's bolt by the crowd's bite, the hazard
// monsters' shots by the threats'.
TEST_F(StageTableTest, WhatMonstersFireBitesByTheirStage) {
  auto& tp = world.assets().templates();
  // The first damage among what the template's component of type C fires through `shot`.
  auto fired = [&](const std::string& path, auto shotOf) {
    eng::Entity* m = tp.get(path);
    EXPECT_NE(m, nullptr) << path;
    eng::Entity* shot = m ? shotOf(*m) : nullptr;
    auto* h = shot ? shot->getInChildren<game::hitn>(true) : nullptr;
    return h ? h->h : -1;
  };
  auto bolt = [](eng::Entity& m) {
    auto* c = m.getInChildren<game::guai_butt>(true);
    return c ? c->a.get() : nullptr;
  };
  auto spit = [](eng::Entity& m) {
    auto* c = m.getInChildren<game::guai_pendu>(true);
    return c ? c->a.get() : nullptr;
  };
  const std::string caster = content::tuning::caster.path, spitter = content::tuning::spitter.path;
  const int ownBolt = fired(caster, bolt), ownSpit = fired(spitter, spit);
  ASSERT_GT(ownBolt, 0);
  ASSERT_GT(ownSpit, 0);
  for (int n : {3, 30}) {
    SCOPED_TRACE(n);
    const auto& row = content::stageRow(n);
    EXPECT_EQ(fired(content::stageTemplate(n, caster), bolt), std::max(1, int(std::lround(ownBolt * row.bite))));
    EXPECT_EQ(fired(content::stageTemplate(n, spitter), spit), std::max(1, int(std::lround(ownSpit * row.threatBite))));
  }
  EXPECT_GT(fired(content::stageTemplate(30, caster), bolt), 10 * ownBolt);
}

// A threat, once it has come, misses no two stages in a row up to the last stage.
TEST_F(StageTableTest, EveryThreatReturnsInTheLaterStages) {
  std::map<std::string, std::vector<int>> stagesOf;
  for (int n = 1; n <= content::kStageCount; ++n)
    for (const auto& h : content::stageRow(n).hazards)
      if (h.path) stagesOf[h.path].push_back(n);
  for (const auto& [path, stages] : stagesOf) {
    SCOPED_TRACE(path);
    for (std::size_t i = 1; i < stages.size(); ++i) EXPECT_LE(stages[i] - stages[i - 1], 2) << "after stage " << stages[i - 1];
    EXPECT_GE(stages.back(), content::kStageCount - 1);
  }
  // Once more threats are known than a stage brings, neighbouring stages bring different ones.
  std::set<std::string> known, before;
  for (int n = 1; n <= content::kStageCount; ++n) {
    std::set<std::string> brings;
    for (const auto& h : content::stageRow(n).hazards)
      if (h.path) brings.insert(h.path);
    const bool choosing = known.size() > brings.size();
    known.insert(brings.begin(), brings.end());
    if (choosing) {
      EXPECT_NE(brings, before) << "stages " << n - 1 << " and " << n;
    }
    before = brings;
  }
}

// A stage's boss hurts by its stage's bite: its touch and everything its attacks make deal the kind's own
// damage times bossBite; in a corridor its own touch is lighter still, by bossTouch.
TEST_F(StageTableTest, EveryDamageOfALateBossGrowsWithTheStagesBite) {
  for (int n : {28, 29, 31, 15, 30}) {  // the brute, the dasher, the caster, boss15, a corridor's brute
    SCOPED_TRACE(n);
    const auto& row = content::stageRow(n);
    ASSERT_GT(row.bossBite, 1.2f) << "a multiplier the rounded damages show";
    auto base = damages(boss(row.boss));
    auto late = damages(boss(content::stageTemplate(n, row.boss)));
    EXPECT_GE(base.size(), 3u) << "the touch and at least two attacks";
    ASSERT_EQ(late.size(), base.size());
    auto* touch = boss(row.boss).get<game::hitn>();
    ASSERT_NE(touch, nullptr);
    for (auto [from, d] : base) {
      SCOPED_TRACE(from);
      ASSERT_TRUE(late.count(from));
      const float factor = row.bossBite * (from == touch->from ? row.bossTouch : 1.0f);
      EXPECT_NEAR(float(late[from]), float(d) * factor, from == touch->from ? 1.0f : 0.5f) << "rounded once a factor";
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
