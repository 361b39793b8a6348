// The small emitters, the monster gun and its bullet, and the lifetimes.
#include "../battle_fixture.h"
#include "game/battle/skills/Destort.h"
#include "game/battle/hazards/guai_butt.h"
#include "game/battle/spawning/inst.h"

namespace {

using eng::Vec3;

class EmitterTest : public test::BattleTest {
 protected:
  // Copies carry the template's tag but the template itself is not counted, so count() gives the
  // number of copies made.
  eng::Entity& tagged(const char* tag) {
    auto& t = world.assets().templates().make(tag);
    t.setTag(tag);
    return t;
  }
  int count(const char* tag) { return int(world.findWithTag(tag).size()); }
};

TEST_F(EmitterTest, GroupSpawnPointMakesCountPlusOneCopies) {
  battle(Vec3(0), [this](eng::World& w) {
    auto& c = w.create("nest").add<game::chusheng>();
    c.tx = tagged("pup");
    c.数量 = 2;
    c.时间 = 1;
  });
  frames(60 * 2 + 5);  // past 时间 + 1 at the latest: exactly one group so far
  // A group is 数量 + 1 = 3 copies and arrives whole: 3 or 6 pass, while 4 or 5 would mean a partial
  // group.
  EXPECT_EQ(count("pup") % 3, 0);
  EXPECT_GE(count("pup"), 3);
  EXPECT_LE(count("pup"), 6);
}

TEST_F(EmitterTest, PeriodicEmitterCopiesAtItsPlace) {
  battle(Vec3(0), [this](eng::World& w) {
    auto& e = w.create("vent");
    e.transform().setPosition(Vec3(4, 2, 0));
    auto& s = e.add<game::inss>();
    s.g = tagged("puff");
    s.times = 0.5f;
  });
  // Thirty frames would end right on the 0.5 s interval, where rounding decides; the next copy is
  // not due before 1 s.
  frames(31);  // 0.517 s
  ASSERT_EQ(count("puff"), 1);
  EXPECT_EQ(world.findFirstWithTag("puff")->transform().position(), Vec3(4, 2, 0));
}

TEST_F(EmitterTest, AGunWithNoIntervalFiresEveryFrame) {
  battle(Vec3(0), [this](eng::World& w) { w.create("gun").add<game::guai_butt>().a = tagged("bolt"); });
  frames(10);
  EXPECT_EQ(count("bolt"), 10);
}

TEST_F(EmitterTest, ABulletFliesAtWhereTheHeroStoodAndEndsNearHim) {
  battle(Vec3(0));
  auto& bullet = world.create("bullet");
  bullet.transform().setPosition(Vec3(5, 0, 0));
  bullet.add<game::guai_butt1>().speed = 6;
  // The bullet takes its direction while the hero is still at the origin; his later move must not
  // bend the path.
  frames(1);
  world.find(game::names::kHero)->transform().setPosition(Vec3(0, 3, 0));  // steps aside
  frames(120);
  ASSERT_NE(world.find("bullet"), nullptr);
  // At 6 units a second, 121 frames carry it about 12 units, from x = 5 to about -7.
  EXPECT_LT(bullet.transform().position().x, -5.0f);  // kept flying past the old spot
  EXPECT_NEAR(bullet.transform().position().y, 0.0f, 1e-5f);
  // Standing in its way ends it.
  auto& second = world.create("second");
  second.transform().setPosition(Vec3(0, 6, 0));
  second.add<game::guai_butt1>().speed = 6;
  // The hero is 3 units below the start, and 40 frames cover 4.
  frames(40);
  EXPECT_EQ(world.find("second"), nullptr);
}

TEST_F(EmitterTest, LifetimesActOnceTheirTimeIsExceeded) {
  battle(Vec3(0));
  auto& a = world.create("a");
  a.add<game::Destort>().T = 0.5f;
  auto& b = world.create("b");
  b.add<game::Destort_f>().T = 0.5f;
  frames(5, 0.1f);  // 0.5 s (with float rounding at most a hair past)
  frames(1, 0.1f);
  // Destort removes its entity, while Destort_f leaves its own in the world at scale zero, so only
  // b's reference may still be used.
  EXPECT_EQ(world.find("a"), nullptr);
  ASSERT_NE(world.find("b"), nullptr);
  EXPECT_EQ(b.transform().localScale(), Vec3(0));
}

}  // namespace
