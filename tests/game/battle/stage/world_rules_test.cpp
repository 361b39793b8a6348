// The stage clock, the registry, the spawner and the cameras.
#include <set>

#include "../battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/stage/Cameras.h"
#include "game/battle/stage/Timee.h"
#include "game/battle/hero/hit.h"
#include "game/battle/spawning/inst.h"
#include "game/battle/stage/map.h"

namespace {

using eng::Vec3;

// The tests set the clock's minute c and seconds a directly to jump to a moment, then step frames
// and read the result back.
class ClockTest : public test::BattleTest {
 protected:
  // The boss is made as a template, not as a scene entity. The last clock test finds nothing under
  // the "boss" tag although this template carries it, so a count of one there means one spawned
  // copy.
  void SetUp() override {
    battle(Vec3(0), [this](eng::World& w) {
      auto& e = w.create("clock");
      e.add<eng::TextRenderer>();
      timer = &e.add<game::Timee>();
      timer->ttime = md;
      boss = &w.assets().templates().make("boss");
      boss->setTag("boss");
      timer->cc = boss;
    });
  }
  std::string shown() { return timer->entity().get<eng::TextRenderer>()->text; }
  game::Timee* timer = nullptr;
  eng::Entity* boss = nullptr;
};

TEST_F(ClockTest, MinutesAreSixtyOneSecondsAndTheFractionIsDropped) {
  // 609 steps of 0.1 s stay short of the roll-over, so second 60 is still shown under minute 0.
  frames(609, 0.1f);  // 60.9 s
  EXPECT_EQ(shown(), "0:60");
  frames(2, 0.1f);  // crosses 61 s at 61.1: the 0.1 beyond is dropped
  EXPECT_EQ(shown(), "1:0");
  EXPECT_EQ(timer->c, 1);
  EXPECT_FLOAT_EQ(timer->a, 0.0f);
  EXPECT_EQ(md->时间, 0);  // the run state follows one frame later
  frames(1, 0.1f);
  EXPECT_EQ(md->时间, 1);
  EXPECT_EQ(shown(), "1:0");
}

TEST_F(ClockTest, PauseStopsTheClock) {
  frames(10, 0.5f);
  // The 500 frames that follow would add 250 s at normal scale, enough to move the minute; at
  // scale 0 the text must stay where ten steps of 0.5 s left it.
  world.time().timeScale = 0;
  frames(500, 0.5f);
  EXPECT_EQ(shown(), "0:5");
}

TEST_F(ClockTest, MinuteFiveClearsTheFieldAndBringsOneBoss) {
  for (int i = 0; i < 3; ++i) monster(Vec3(i, 0, 0));
  world.create("rock").setTag(game::names::kClearedTag);
  timer->c = 4;
  // Starting at 4:60.95, a single step of 0.1 s gives 61.05, past the 61 s limit, so the minute
  // rolls to 5 without five minutes of frames.
  timer->a = 60.95f;
  frames(1, 0.1f);
  EXPECT_EQ(timer->c, 5);
  EXPECT_TRUE(world.findWithTag(game::names::kMonsterTag).empty());
  EXPECT_TRUE(world.findWithTag(game::names::kClearedTag).empty());
  EXPECT_EQ(world.findWithTag("boss").size(), 1u);
  // Moving the minute on by hand and running more frames must leave the count at one: the boss
  // comes once, not on each later frame.
  timer->c = 6;
  frames(10, 0.1f);
  EXPECT_EQ(world.findWithTag("boss").size(), 1u);
}

TEST_F(ClockTest, AnUnsetBossTemplateIsNotActedUpon) {
  // With the reference cleared, reaching minute 5 must leave v false, so the boss phase does not
  // begin without a boss to bring.
  timer->cc.reset();
  timer->c = 5;
  frames(2);
  EXPECT_FALSE(timer->v);
  EXPECT_TRUE(world.findWithTag("boss").empty());
}

// Each test calls battle() first and then asks through ssccz(), which refills the list s and
// returns the transform of the target.
class RegistryTest : public test::BattleTest {};

TEST_F(RegistryTest, SortsFarthestFirstAndReturnsTheNearest) {
  battle(Vec3(0));
  // The distances from the hero are 2, 5 and 3, in an order that is neither ascending nor
  // descending, so the expected 5, 3, 2 can only come from a sort.
  auto& a = monster(Vec3(2, 0, 0), "two");
  auto& b = monster(Vec3(0, 5, 0), "five");
  auto& c = monster(Vec3(-3, 0, 0), "three");
  eng::Transform* t = registry->ssccz();
  ASSERT_EQ(registry->s.size(), 3u);
  EXPECT_EQ(registry->s[0].get(), &b);
  EXPECT_EQ(registry->s[1].get(), &c);
  EXPECT_EQ(registry->s[2].get(), &a);
  EXPECT_EQ(t, &a.transform());
  EXPECT_EQ(registry->aaa.get(), &a);
  // The registry sits just above the hero, looking at its target, stretched to the distance.
  Vec3 p = registry->transform().position();
  EXPECT_NEAR(p.y, 0.4f, 1e-5f);
  Vec3 f = registry->transform().forward();
  // From the registry at height 0.4 to the target at (2, 0, 0) the direction is (2, -0.4, 0). The
  // stretch checked below is 2.0, the distance from the hero, not the 2.04 measured from the
  // raised point.
  Vec3 want = glm::normalize(Vec3(2, -0.4f, 0));
  EXPECT_NEAR(f.x, want.x, 1e-4f);
  EXPECT_NEAR(f.y, want.y, 1e-4f);
  EXPECT_NEAR(registry->transform().localScale().z, 2.0f, 1e-5f);
}

TEST_F(RegistryTest, EqualDistancesKeepTheTagSearchOrder) {
  battle(Vec3(0));
  // All three are at distance 1, so only the tie rule decides. A sort that is not stable could
  // swap them and change which monster gets targeted.
  auto& first = monster(Vec3(1, 0, 0));
  auto& second = monster(Vec3(-1, 0, 0));
  auto& third = monster(Vec3(0, 1, 0));
  registry->ssccz();
  EXPECT_EQ(registry->s[0].get(), &first);
  EXPECT_EQ(registry->s[1].get(), &second);
  EXPECT_EQ(registry->s[2].get(), &third);
}

TEST_F(RegistryTest, ASecondQuerySeesWhatMovedOrWentSinceTheFirst) {
  // Several skills ask in one frame; between two asks a monster may move, go, or the hero may walk.
  battle(Vec3(0));
  // No frame is stepped between the queries below, so a list kept from an earlier query has to
  // notice each change by itself.
  auto& a = monster(Vec3(1, 0, 0), "a");
  auto& b = monster(Vec3(2, 0, 0), "b");
  auto& c = monster(Vec3(3, 0, 0), "c");
  EXPECT_EQ(registry->ssccz(), &a.transform());
  EXPECT_EQ(registry->ssccz(), &a.transform()) << "nothing moved: the same answer";
  // The distances become 5, 2 and 3: b is now the nearest, and a moves to the front of the list as
  // the farthest.
  a.transform().setPosition(Vec3(5, 0, 0));
  EXPECT_EQ(registry->ssccz(), &b.transform()) << "the nearest walked away";
  EXPECT_EQ(registry->s.front().get(), &a);
  // From x 3.2 the distances are 1.8 to a, 1.2 to b and 0.2 to c. Once c is switched off, b is
  // next.
  world.find(game::names::kHero)->transform().setPosition(Vec3(3.2f, 0, 0));
  EXPECT_EQ(registry->ssccz(), &c.transform()) << "the hero walked";
  c.setActive(false);
  EXPECT_EQ(registry->ssccz(), &b.transform()) << "the nearest left the field";
  EXPECT_EQ(registry->s.size(), 2u);
}

TEST_F(RegistryTest, NoMonsterReturnsItsOwnTransformAndKeepsItsPlace) {
  battle(Vec3(3, 3, 0));
  registry->transform().setPosition(Vec3(7, 7, 0));
  // With nothing to target the answer is the registry's own transform rather than null, and it
  // must stay at (7, 7, 0) instead of moving to the hero at (3, 3, 0).
  EXPECT_EQ(registry->ssccz(), &registry->transform());
  EXPECT_EQ(registry->transform().position(), Vec3(7, 7, 0));
  EXPECT_TRUE(registry->s.empty());
  // num past the list picks the farthest instead of reading out of range.
  monster(Vec3(1, 0, 0));
  registry->num = 9;
  EXPECT_NE(registry->ssccz(), nullptr);
}

class SpawnerTest : public test::BattleTest {
 protected:
  // The template carries the monster tag, so alive() counts its copies together with monsters
  // placed by hand. The interval is only a starting value, as the minute bands write times later.
  void spawnerScene(Vec3 hero, float interval) {
    battle(hero, [this, interval](eng::World& w) {
      auto& clockEntity = w.create("clock");
      clock = &clockEntity.add<game::Timee>();
      auto& tpl = w.assets().templates().make("slime");
      tpl.setTag(game::names::kMonsterTag);
      auto& s = w.create("spawner").add<game::inst>();
      s.g = tpl;
      s.ass = clockEntity;
      s.times = interval;
      spawner = &s;
    });
  }
  int alive() { return int(world.findWithTag(game::names::kMonsterTag).size()); }
  game::Timee* clock = nullptr;
  game::inst* spawner = nullptr;
};

TEST_F(SpawnerTest, IntervalBandsFollowTheMinute) {
  spawnerScene(Vec3(0), 0.5f);
  struct Case {
    int minute;
    float want;
  };
  // Minutes 0 to 2 expect the interval the scene was given. 8 and 9 share a band, and 14 shows
  // that the interval shrinks no further after minute 10.
  const Case cases[] = {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.4f}, {4, 0.35f}, {5, 0.25f},
                        {6, 0.2f}, {7, 0.15f}, {8, 0.1f}, {9, 0.1f}, {10, 0.05f}, {14, 0.05f}};
  frames(1);
  for (auto& c : cases) {
    clock->c = c.minute;
    clock->v = false;  // keep the boss phase out of it
    frames(1);
    EXPECT_FLOAT_EQ(spawner->times, c.want) << "minute " << c.minute;
  }
}

TEST_F(SpawnerTest, OneMonsterAtATimeAndNoneAtTheCap) {
  spawnerScene(Vec3(0), 0.5f);
  frames(60 * 5, 1.0f / 60);  // five seconds: a monster each time 0.5 s is passed
  // If a spawn needs 31 frames of 1/60 s to get past 0.5 s, 300 frames give 9 monsters; at 30
  // frames each they give 10. Both are accepted.
  EXPECT_GE(alive(), 9);
  EXPECT_LE(alive(), 10);
  spawner->times = 0.0f;  // any interval: still one a frame at most
  spawner->time = 0;
  clock->v = false;
  int before = alive();
  frames(1);
  spawner->start();  // keep the bands from resetting times
  EXPECT_LE(alive() - before, 1);
}

TEST_F(SpawnerTest, CapOf150) {
  spawnerScene(Vec3(0), 0.01f);
  // The cap counts monsters the spawner did not make: these 150, laid out in rows of ten, are
  // enough to stop it.
  for (int i = 0; i < 150; ++i) monster(Vec3(i % 10, i / 10, 0));
  frames(30);
  EXPECT_EQ(alive(), 150);
  EXPECT_EQ(spawner->guai_arr, 150);
  world.destroy(*world.findFirstWithTag(game::names::kMonsterTag));
  frames(3);  // time kept growing: the next comes as soon as the registry sees room
  EXPECT_EQ(alive(), 150);
}

TEST_F(SpawnerTest, SidesAreClampedToTheArena) {
  spawnerScene(Vec3(15, 0, 0), 0.0f);
  std::set<int> sides;
  for (int i = 0; i < 400; ++i) {
    frames(1);
    for (eng::Entity* m : world.findWithTag(game::names::kMonsterTag)) {
      Vec3 p = m->transform().position();
      // The side is read back from the position. A side spawn landing exactly on y 9 is counted as
      // the top row and still passes, because the x range there includes 7 and 18.
      if (p.y == 9 || p.y == game::inst::kBottomRow) {
        EXPECT_GE(p.x, 7);
        EXPECT_LE(p.x, 18);
        sides.insert(p.y == 9 ? 0 : 1);
      } else {
        EXPECT_TRUE(p.x == 18 || p.x == 7) << p.x;
        EXPECT_GE(p.y, -9);
        EXPECT_LE(p.y, 9);
        sides.insert(p.x == 18 ? 2 : 3);
      }
      // Removing each monster in the frame it is seen keeps the count below the cap of 150, which
      // 400 frames could otherwise reach, and lets the exact comparisons read a fresh position.
      world.destroy(*m);
    }
  }
  EXPECT_EQ(sides.size(), 4u);
}

class SmallRulesTest : public test::BattleTest {};

TEST_F(SmallRulesTest, CamerasClampToTheArena) {
  struct Case {
    bool narrow;
    Vec3 hero, want;
  };
  // The wide camera follows the hero until x 16.5 and y -1.8; the narrow one stops at x 1 and
  // stays at y 0. In each case z remains the camera's own -10.
  const Case cases[] = {{false, Vec3(20, -3, 0), Vec3(16.5f, -1.8f, -10)},
                        {false, Vec3(3, 1, 0), Vec3(3, 1, -10)},
                        {true, Vec3(5, 4, 0), Vec3(1, 0, -10)},
                        {true, Vec3(-0.5f, -9, 0), Vec3(-0.5f, 0, -10)}};
  for (auto& c : cases) {
    // A new world for each case keeps the hero and camera of the previous one out of the search.
    eng::World w;
    w.log().setEcho(false);
    w.create("play").transform().setPosition(c.hero);
    auto& cam = w.create("cam");
    cam.transform().setPosition(Vec3(0, 0, -10));
    if (c.narrow)
      cam.add<game::Cameras1>();
    else
      cam.add<game::Cameras>();
    // One step must reach the final position, so a camera that eased toward the hero would fail
    // here.
    w.step(0.016f);
    EXPECT_EQ(cam.transform().position(), c.want);
  }
}

TEST_F(SmallRulesTest, ArenaEdgePushesOneUnitTowardTheMiddle) {
  auto& edge = world.create("edge").add<game::map>();
  auto& m = world.create("m");
  m.transform().setPosition(Vec3(0, 10, 0));
  edge.onCollisionEnter2D(m);
  EXPECT_EQ(m.transform().position(), Vec3(0, 9, 0));
  // At the exact middle there is no direction to push in, and normalising a zero vector would give
  // NaN, so the position must stay unchanged.
  m.transform().setPosition(Vec3(0));
  edge.onCollisionEnter2D(m);
  EXPECT_EQ(m.transform().position(), Vec3(0));
}

TEST_F(SmallRulesTest, SkillDamageIsBasePlusAttackUpgradesPlusTotal) {
  battle(Vec3(0), [](eng::World& w) { w.create("flame").add<game::hit>().hit1 = 3; });
  // 3 base + 2 upgrade levels + 10 from the profile = 15; at level 3 the sum is 16. Adding to the
  // previous result instead would give 15 + 3 + 10 = 28.
  md->cccc[game::MyData::攻击力].lv = 2;
  profile->攻击 = 10;
  frames(1);
  auto* h = world.find("flame")->get<game::hit>();
  // hit1 is both the starting value and the output, so xx has to keep the base of 3 before hit1 is
  // overwritten.
  EXPECT_EQ(h->xx, 3);
  EXPECT_EQ(h->hit1, 15);
  md->cccc[game::MyData::攻击力].lv = 3;
  frames(1);
  EXPECT_EQ(h->hit1, 16);  // from the base each frame, never compounding
}

}  // namespace
