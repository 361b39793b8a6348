// Stage 1 played headless by the bot, as a player's finger would play it.
#include <limits>

#include "content/content.h"
#include "engine/ui/ui_system.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"
#include "game/tools/autoplay.h"
#include "game/tools/run_stats.h"
#include "support/fixture.h"

namespace {

class StageTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.random().setSeed(7);
    eng::ui::ui(world);
    world.service<game::RunStats>();
    world.service<game::AutoplayBot>();
    world.loadScene("stage1");
  }
};

int levelSum(const game::MyData& md) {
  int sum = 0;
  for (auto& e : md.cccc) sum += e.lv;
  return sum;
}

// Three and a half clock minutes with the bot on a fresh profile: the crowd stays under its cap, the
// registry's nearest is the nearest, monsters die into gems, gems fill the bar, and every card the bot
// presses raises one upgrade and rebuilds the skills.
TEST_F(StageTest, ThreeAndAHalfMinutesWithTheBot) {
  auto* md = world.assets().load<game::MyData>(game::records::kRunState);
  ASSERT_NE(md, nullptr);
  world.step(1.0f / 60);
  const float startLife = md->生命;
  EXPECT_EQ(startLife, float(md->生命上限));
  EXPECT_EQ(levelSum(*md), 1);  // flame at 1, nothing else
  eng::Entity* hero = world.find(game::names::kHero);
  auto* registry = world.find(game::names::kRegistry)->get<game::guai_arr>();
  ASSERT_TRUE(hero && registry);
  eng::Vec3 heroStart = hero->transform().position();
  int maxAlive = 0, nearestChecks = 0, opened = 0, picked = 0;
  float lowestLife = startLife;
  bool panelWasOpen = false;
  int sumWhenOpened = 0;
  for (int frame = 0; frame < 7 * 61 * 30 && md->生命 > 0; ++frame) {
    world.step(1.0f / 60);
    lowestLife = std::min(lowestLife, md->生命);
    bool open = world.time().timeScale == 0;
    if (open && !panelWasOpen) {
      ++opened;
      sumWhenOpened = levelSum(*md);
    }
    if (!open && panelWasOpen) {
      EXPECT_EQ(levelSum(*md), sumWhenOpened + 1) << "a pick raises exactly one upgrade";
      ++picked;
    }
    panelWasOpen = open;
    auto monsters = world.findWithTag(game::names::kMonsterTag);
    maxAlive = std::max(maxAlive, int(monsters.size()));
    ASSERT_LE(monsters.size(), 150u) << "frame " << frame;
    if (frame % 60 == 0 && !monsters.empty()) {
      registry->ssccz();
      float best = std::numeric_limits<float>::max();
      for (auto* m : monsters) best = std::min(best, glm::distance(m->transform().position(), hero->transform().position()));
      ASSERT_NE(registry->nearest(), nullptr);
      EXPECT_FLOAT_EQ(glm::distance(registry->nearest()->transform().position(), hero->transform().position()), best);
      ++nearestChecks;
    }
  }
  auto& stats = world.service<game::RunStats>();
  EXPECT_GT(stats.kills, 100);
  EXPECT_GE(opened, 5);
  EXPECT_GE(picked, opened - 1);
  EXPECT_EQ(world.service<game::AutoplayBot>().cardsPicked, picked);
  EXPECT_GT(maxAlive, 20);
  EXPECT_GT(nearestChecks, 60);
  EXPECT_LT(lowestLife, startLife);
  // Everything the bot did, it did through the joystick and the cards.
  EXPECT_GT(glm::distance(hero->transform().position(), heroStart), 1.0f);
  EXPECT_EQ(stats.aliveMax, maxAlive);
}

TEST(StageStart, TheProfilesCooldownTotalLastsThroughTheRun) {
  test::TempDir dir;
  eng::World w;
  w.log().setEcho(false);
  w.setDataDir(dir.str());
  content::registerAll(w);
  auto* profile = w.assets().load<game::zb>(game::records::kProfile);
  auto* md = w.assets().load<game::MyData>(game::records::kRunState);
  profile->冷却 = 6;  // as computed at the previous run's start
  for (auto& e : md->cccc) e.lv = 4;
  w.loadScene("stage1");
  w.step(1.0f / 60);
  // The loadout's reset runs before the hero adds the bonus.
  EXPECT_EQ(md->cccc[game::MyData::冷却].lv, 6);
  EXPECT_EQ(md->cccc[0].lv, 1);
  for (int i = 1; i < 11; ++i) EXPECT_EQ(md->cccc[i].lv, 0) << i;
  EXPECT_EQ(profile->冷却, 0);  // the fresh profile's runes give no cooldown
  // Nothing that starts later in the run (the skill objects, the first monsters) takes it away.
  for (int i = 0; i < 120; ++i) w.step(1.0f / 60);
  EXPECT_EQ(md->cccc[game::MyData::冷却].lv, 6);
}

TEST_F(StageTest, TheSameSeedPlaysTheSameRun) {
  auto run = [](std::uint64_t seed) {
    eng::World w;
    w.log().setEcho(false);
    test::TempDir dir;
    w.setDataDir(dir.str());
    content::registerAll(w);
    w.random().setSeed(seed);
    eng::ui::ui(w);
    w.service<game::AutoplayBot>();
    w.loadScene("stage1");
    for (int i = 0; i < 1200; ++i) w.step(1.0f / 60);
    return w.find(game::names::kHero)->transform().position();
  };
  EXPECT_EQ(run(11), run(11));
}

// The services act in their table's order: made the other way round, they play the same run. (Were the
// bot's input to run before the UI's, its touches would land a frame earlier and the run would drift.)
TEST(StageServices, TheOrderTheyAreMadeInChangesNothing) {
  struct Outcome {
    eng::Vec3 hero;
    int kills, cards;
  };
  auto run = [](bool uiFirst) {
    eng::World w;
    w.log().setEcho(false);
    test::TempDir dir;
    w.setDataDir(dir.str());
    content::registerAll(w);
    w.random().setSeed(5);
    if (uiFirst) {
      eng::ui::ui(w);
      w.service<game::AutoplayBot>();
      w.service<game::RunStats>();
    } else {
      w.service<game::RunStats>();
      w.service<game::AutoplayBot>();
      eng::ui::ui(w);
    }
    w.loadScene("stage1");
    for (int i = 0; i < 1200; ++i) w.step(1.0f / 60);
    return Outcome{w.find(game::names::kHero)->transform().position(), w.service<game::RunStats>().kills,
                   w.service<game::AutoplayBot>().cardsPicked};
  };
  const Outcome a = run(true), b = run(false);
  EXPECT_EQ(a.hero, b.hero);
  EXPECT_EQ(a.kills, b.kills);
  EXPECT_EQ(a.cards, b.cards);
  EXPECT_GT(a.kills, 0);
}

}  // namespace
