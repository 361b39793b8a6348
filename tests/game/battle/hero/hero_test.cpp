// The hero's totals, movement and touches, and the joystick.
#include "../battle_fixture.h"
#include "../stage_fixture.h"
#include "game/battle/hero/YaoGan.h"
#include "game/battle/hero/hit.h"
#include "game/battle/hero/play.h"
#include "game/battle/hero/stat_totals.h"

namespace {

using eng::Vec3;

// Each case sets one or two inputs and leaves the rest at zero, so a wrong total points at a
// single rule. Level 12 alone gives 48 attack and 24 armour, which is 4 and 2 a level. In the last
// case level 3 adds 12 to attack and 6 to armour on top of the item and rune parts.
TEST(StatTotals, FactorsCapsAndTruncation) {
  struct Case {
    const char* what;
    int level;
    int itemSteal, runeSteal, runeMove, runeKnock, runeCool, runeArmour, itemAttack, runeAttack;
    // In order: attack, life steal, move, knockback, cooldown, armour.
    game::StatTotals want;
  };
  // Rune sums are spread over two sockets to show that every socket counts, occupied or not.
  const Case cases[] = {
      {"nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}},
      {"level terms", 12, 0, 0, 0, 0, 0, 0, 0, 0, {48, 0, 0, 0, 0, 24}},
      {"life steal parts truncated apart", 0, 9, 9, 0, 0, 0, 0, 0, 0, {0, 2, 0, 0, 0, 0}},
      {"move 27 -> 6", 0, 0, 0, 27, 0, 0, 0, 0, 0, {0, 0, 6, 0, 0, 0}},
      {"move 40 -> cap 7", 0, 0, 0, 40, 0, 0, 0, 0, 0, {0, 0, 7, 0, 0, 0}},
      {"knockback 11 -> 5", 0, 0, 0, 0, 11, 0, 0, 0, 0, {0, 0, 0, 5, 0, 0}},
      {"knockback -3 -> -1", 0, 0, 0, 0, -3, 0, 0, 0, 0, {0, 0, 0, -1, 0, 0}},
      {"cooldown 599 -> 5", 0, 0, 0, 0, 0, 599, 0, 0, 0, {0, 0, 0, 0, 5, 0}},
      {"cooldown 650 -> 6", 0, 0, 0, 0, 0, 650, 0, 0, 0, {0, 0, 0, 0, 6, 0}},
      {"attack and armour", 3, 0, 0, 0, 0, 0, 5, 7, 2, {7 + 12 + 2, 0, 0, 0, 0, 5 + 6}},
  };
  for (auto& c : cases) {
    game::zb p;
    p.lv = c.level;
    p.衣服.吸血 = c.itemSteal;
    p.武器.攻击 = c.itemAttack;
    p.武器.移动 = 100;  // items' move, knockback, cooldown and armour never count
    p.武器.护甲 = 100;
    // The second share is half rounded down and the first is what remains, so odd sums survive the
    // split: 9 becomes 5 in FW1 and 4 in FW10.
    p.FW1.吸血 = c.runeSteal - c.runeSteal / 2;
    p.FW10.吸血 = c.runeSteal / 2;
    p.FW2.移动 = c.runeMove;
    p.FW3.击退 = c.runeKnock;
    p.FW4.冷却 = c.runeCool;
    p.FW5.护甲 = c.runeArmour;
    p.FW6.攻击 = c.runeAttack;
    EXPECT_EQ(game::heroTotals(p), c.want) << c.what;
  }
}

// Here the item values add up unscaled, 3 + 4 = 7 move. Level 10 and the rune's 50 attack must
// leave no trace, so attack stays 0.
TEST(StatTotals, TitleHeroSumsOnlyItems) {
  game::zb p;
  p.lv = 10;
  p.衣服.移动 = 3;
  p.鞋子.移动 = 4;
  p.项链.护甲 = 2;
  p.FW1.攻击 = 50;
  EXPECT_EQ(game::plainItemTotals(p), (game::StatTotals{0, 0, 7, 0, 0, 2}));
}

// A hero wired to a stick that no finger drags: tests write `stick->b` directly and the hero walks
// by it. The slime's contact damage of 1 makes life lost equal to the touches counted, as long as
// armour is 0.
class HeroTest : public test::BattleTest {
 protected:
  void SetUp() override {
    battle(Vec3(0), [this](eng::World& w) {
      auto& hero = *w.find(game::names::kHero);
      auto& stickEntity = w.create("stick");
      stick = &stickEntity.add<game::YaoGan>();
      hero_ = &hero.add<game::play>();
      hero_->ss = stickEntity;
      hero_->spine = w.create("body", &hero);
      enemy = &w.create("slime");
      enemy->add<game::hitn>().h = 1;
    });
    frames(1);
  }
  game::play* hero_ = nullptr;
  game::YaoGan* stick = nullptr;
  eng::Entity* enemy = nullptr;
};

// Two levels fix both the base and the slope: 300 + 10 x 12 = 420. Current life is filled to the
// new maximum.
TEST_F(HeroTest, StartSetsLifeFromLevel) {
  struct Case {
    int level, life;
  };
  for (auto c : {Case{0, 300}, Case{12, 420}}) {
    profile->lv = c.level;
    // Called by hand because the level changed after the fixture had set the hero up.
    hero_->start();
    EXPECT_EQ(md->生命上限, c.life);
    EXPECT_EQ(md->生命, float(c.life));
  }
}

// `start()` adds the stored cooldown total to the upgrade's level and only then recomputes the
// total from the runes. The old 6 therefore reaches the level while the new total is 0; with the
// two steps swapped the level would stay 0.
TEST_F(HeroTest, CooldownBonusUsesTheTotalFromBeforeTheNewSum) {
  profile->冷却 = 6;
  profile->FW1.冷却 = 0;
  md->cccc[game::MyData::冷却].lv = 0;
  hero_->start();
  EXPECT_EQ(md->cccc[game::MyData::冷却].lv, 6);
  EXPECT_EQ(profile->冷却, 0);
}

// The touches come in through different physics callbacks on purpose: they share one timer, so
// changing the kind of contact does not get round the spacing.
TEST_F(HeroTest, TouchesCostLifeAtMostEveryQuarterSecond) {
  float life0 = md->生命;
  hero_->onCollisionEnter2D(*enemy);  // hittime is still below 0.25 at the run's start
  EXPECT_EQ(md->生命, life0);
  frames(15);  // 0.25 s
  hero_->onCollisionEnter2D(*enemy);
  EXPECT_EQ(md->生命, life0 - 1);
  frames(6);  // 0.1 s later: ignored
  // A refused touch must not restart the timer. If it did, the next one, 12 frames or 0.2 s later,
  // would be refused too.
  hero_->onTriggerStay2D(*enemy);
  EXPECT_EQ(md->生命, life0 - 1);
  frames(12);  // 0.3 s after the first: counts again
  hero_->onParticleCollision(*enemy);
  EXPECT_EQ(md->生命, life0 - 2);
  // Something without contact damage does nothing, and keeps the last damage read.
  auto& rock = world.create("rock");
  // A third of a second, so the spacing cannot be why the rock costs nothing.
  frames(20);
  hero_->onCollisionStay2D(rock);
  EXPECT_EQ(md->生命, life0 - 2);
  EXPECT_EQ(hero_->hitnu, 1);
}

// A real slime of stage 1 leaning on the real hero: each accepted touch costs its damage less 0.15 per
// point of armour, but never under a tenth of the damage, so no armour makes a touch heal.
class HeroTouchTest : public test::StageFixture {};

// The loss is the larger of h - 0.15 x armour and h / 10. For 50 against 200 that is 50 - 30 = 20;
// for 50 against 1000 the first term is -100, so the tenth, 5, applies. At 10 against 60 both
// terms are 1, the point where the floor takes over.
TEST_F(HeroTouchTest, ArmourLightensATouchButNeverMakesItHeal) {
  struct Case {
    const char* what;
    int h, armour;
    float loss;
  };
  const Case cases[] = {
      {"no armour: the whole touch", 10, 0, 10},
      {"0.15 a point of armour", 10, 20, 7},
      {"armour leaving exactly a tenth", 10, 60, 1},
      {"more armour than the touch: a tenth", 10, 100, 1},
      {"a touch of 1 against 10 armour", 1, 10, 0.1f},
      {"a hard touch, armour well under it", 50, 200, 20},
      {"a hard touch against a wall of armour", 50, 1000, 5},
  };
  only(-1, 0);  // no weapon: nothing kills the slime or steals life for the hero
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quietSpawners();
    placeHero(Vec3(0, 0, 0));
    profile->护甲 = c.armour;
    md->生命 = 1000;
    eng::Entity& slime = spawn(content::tuning::slime.path, Vec3(0.4f, 0, 0));
    // Replaces the slime's own contact damage, so the expected loss depends on the case alone.
    slime.get<game::hitn>()->h = c.h;
    int touches = 0;
    float last = md->生命;
    for (int f = 0; f < 90; ++f) {  // a second and a half: about six touches
      frames(1);
      // Life is compared after every frame, so each change is one accepted touch, and two landing
      // in the same frame would fail the loss check below.
      if (md->生命 == last) continue;
      ASSERT_LT(md->生命, last) << "a touch raised life";
      EXPECT_NEAR(last - md->生命, c.loss, 1e-3f);
      last = md->生命;
      ++touches;
    }
    // Without this the case would pass with no touch at all, since the checks in the loop run only
    // when life changes.
    EXPECT_GE(touches, 4) << "the slime kept touching the hero";
  }
}

TEST_F(HeroTest, WalksInsideTheArenaAndFacesItsWay) {
  stick->b = Vec3(1, 0, 0);
  // One frame's walk is 3 / 60 = 0.05, more than the 0.01 left, so the first step already
  // overshoots. The hero must land on the bound itself, not stop short of it.
  hero_->transform().setPosition(Vec3(19.99f, 0, 0));
  frames(30);
  EXPECT_EQ(hero_->transform().position().x, 20.0f);
  EXPECT_EQ(hero_->spine->transform().localScale().x, 1.0f);
  stick->b = Vec3(-1, 0, 0);
  frames(1);
  EXPECT_EQ(hero_->spine->transform().localScale().x, -1.0f);
  float x = hero_->transform().position().x;
  EXPECT_NEAR(x, 20.0f - 3.0f / 60, 1e-4f);  // fresh profile: 3 units a second
  stick->b = Vec3(0);
  frames(5);
  EXPECT_EQ(hero_->transform().position().x, x);
  EXPECT_EQ(hero_->spine->transform().localScale().x, -1.0f);  // releasing keeps the facing
  stick->b = Vec3(0, -1, 0);
  hero_->transform().setPosition(Vec3(0, -9.99f, 0));
  frames(10);
  EXPECT_EQ(hero_->transform().position().y, -10.0f);
}

// Both values are written after the fixture's setup and `start()` is not called again, so the
// speed has to follow them while the run goes on.
TEST_F(HeroTest, SpeedGrowsWithMoveTotalAndUpgrades) {
  profile->移动 = 2;
  md->cccc[game::MyData::移动速度].lv = 2;
  stick->b = Vec3(0, 1, 0);
  frames(60);
  EXPECT_NEAR(hero_->transform().position().y, 5.0f, 1e-3f);  // (2 + 2) * 0.5 + 3 = 5 a second
}

// The handle is a child of the base, so its local position is its offset from the centre, wherever
// the base has been moved.
class JoystickTest : public test::WorldTest {
 protected:
  void SetUp() override {
    scene("ui", [this](eng::World& w) {
      auto& area = w.create("area");
      base = &w.create("base", &area);
      base->transform().setPosition(Vec3(300, 300, 0));
      handle = &w.create("handle", base);
      stick = &area.add<game::YaoGan>();
      stick->a = *handle;
      stick->c = *base;
    });
    frames(1);
  }
  eng::Entity *base = nullptr, *handle = nullptr;
  game::YaoGan* stick = nullptr;
};

// The base jumps to where the drag begins, and direction and handle offset are both measured from
// there. A pull of 200 is held at 60, while (-7, 7), about 9.9 long, is kept as it is; both give a
// direction of length 1. A zero offset must give zero, not a division by its length.
TEST_F(JoystickTest, DirectionIsAUnitVectorFromBaseToHandle) {
  struct Case {
    const char* what;
    eng::Vec2 from, to;
    Vec3 want, handleAt;
  };
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {"far right: handle held at 60", {500, 500}, {700, 500}, {1, 0, 0}, {60, 0, 0}},
      {"short up-left: still full length", {500, 500}, {493, 507}, {-s, s, 0}, {-7, 7, 0}},
      {"back on the centre", {500, 500}, {500, 500}, {0, 0, 0}, {0, 0, 0}},
  };
  for (auto& c : cases) {
    stick->beginDrag(c.from);
    EXPECT_EQ(base->transform().position(), Vec3(c.from, 0)) << c.what;
    stick->drag(c.to);
    EXPECT_NEAR(stick->b.x, c.want.x, 1e-5f) << c.what;
    EXPECT_NEAR(stick->b.y, c.want.y, 1e-5f) << c.what;
    EXPECT_NEAR(handle->transform().localPosition().x, c.handleAt.x, 1e-4f) << c.what;
    EXPECT_NEAR(handle->transform().localPosition().y, c.handleAt.y, 1e-4f) << c.what;
    stick->endDrag();
  }
}

// `b` must be cleared on release, because the hero keeps walking for as long as it is not zero.
TEST_F(JoystickTest, ReleaseReturnsTheBaseAndStops) {
  stick->beginDrag({100, 100});
  stick->drag({150, 100});
  stick->endDrag();
  EXPECT_EQ(base->transform().position(), Vec3(300, 300, 0));
  EXPECT_EQ(handle->transform().localPosition(), Vec3(0));
  EXPECT_EQ(stick->b, Vec3(0));
  // Between a new drag's beginning and its first move, b keeps its value (zero after a drag).
  stick->beginDrag({50, 50});
  EXPECT_EQ(stick->b, Vec3(0));
}

// The drag adds only the finger's vertical movement, 700 + 100 = 800, and may pass the limit; the
// next frame pulls the panel back. Heights from -700 to 750 are left alone, x included, which is
// why x is still 5 after the first frame. Only a pull back sets x to 0.
TEST_F(JoystickTest, PanelFollowsTheFingerAndIsPulledBackToItsLimits) {
  auto& panel = world.create("panel").add<game::drag>();
  panel.transform().setLocalPosition(Vec3(5, 700, 0));
  frames(1);
  panel.beginDrag({0, 1000});
  panel.dragMove({0, 1100});
  EXPECT_EQ(panel.transform().localPosition(), Vec3(5, 800, 0));
  frames(1);
  EXPECT_EQ(panel.transform().localPosition(), Vec3(0, 750, 0));
  panel.transform().setLocalPosition(Vec3(3, -701, 0));
  frames(1);
  EXPECT_EQ(panel.transform().localPosition(), Vec3(0, -700, 0));
}

}  // namespace
