// Monsters: minute scaling, hits, knockback, life steal, numbers, death.
#include <set>

#include "../battle_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/monsters/guai.h"
#include "game/battle/hero/hit.h"

namespace {

using eng::Vec3;

// Each minute is worked out from the base life, not from the minute before, and only minutes 2 to
// 10 change it. Melee life therefore does not rise steadily: from 19 it reaches 52.25 at minute 7,
// falls to 22 at minute 8 and is 66.5 at minute 10. The ranged figures for base 5 equal 5 +
// (minute + 1) / 2 in whole numbers, so minutes 3 and 4 both give 7.
TEST(MonsterLife, MinuteRules) {
  struct Case {
    int minute;
    float melee, ranged;  // from base life 5 (melee: after the 3.8 factor)
  };
  const float m = 5 * 3.8f;
  const Case cases[] = {{-1, m, 5},         {0, m, 5},         {1, m, 5},          {2, m * 1.25f, 6},
                        {3, m * 1.5f, 7},   {4, m * 2, 7},     {5, m * 2.25f, 8},  {6, m * 2.5f, 8},
                        {7, m * 2.75f, 9},  {8, m + 3, 9},     {9, m + 3, 10},     {10, m * 3.5f, 10},
                        {11, m, 5},         {40, m, 5}};
  for (auto& c : cases) {
    EXPECT_FLOAT_EQ(game::meleeLifeAtMinute(m, c.minute), c.melee) << c.minute;
    EXPECT_FLOAT_EQ(game::rangedLifeAtMinute(5, c.minute), c.ranged) << c.minute;
  }
}

// The hero stands at the origin and mon three units to its right with speed 0, so any change in
// its position comes from knockback. Tests call onParticleCollision directly with projectile,
// whose skill damage is 2.
class MonsterTest : public test::BattleTest {
 protected:
  void SetUp() override {
    battle(Vec3(0), [this](eng::World& w) {
      numberTpl = &w.assets().templates().make("number");
      numberTpl->add<eng::TextRenderer>();
      gemTpl = &w.assets().templates().make("gem");
      gemTpl->setTag("gem");
      auto& e = monster(Vec3(3, 0, 0));
      mon = &e.add<game::guai>();
      mon->speed = 0;
      mon->text = *numberTpl;
      mon->jingyan = *gemTpl;
      auto& flame = w.create("flame");
      flame.add<game::hit>().hit1 = 2;
      projectile = &flame;
      // Made with plain create and left without the monster tag, which the death test relies on
      // when it expects no tagged monster to remain.
      auto& r = w.create("ranged");
      ranged = &r.add<game::guai_YuanCHeng>();
      ranged->speed = 1;
      butt = &w.create("butt", &r);
      ranged->butt = *butt;
    });
    // Life starts well below its maximum so that life steal has room to show.
    md->生命 = 100;
    md->生命上限 = 300;
    frames(1);
  }
  eng::Entity *numberTpl = nullptr, *gemTpl = nullptr, *projectile = nullptr, *butt = nullptr;
  game::guai* mon = nullptr;
  game::guai_YuanCHeng* ranged = nullptr;
};

TEST_F(MonsterTest, OnlyTheFirstOfTwoQuickHitsDamagesButBothSteal) {
  md->cccc[game::MyData::吸血].lv = 2;
  float life0 = mon->life;
  mon->onParticleCollision(*projectile);
  frames(6);  // 0.1 s
  mon->onParticleCollision(*projectile);
  EXPECT_FLOAT_EQ(mon->life, life0 - 2);
  // 2 x 0.05 on each touch, 2 x 0.008 on the accepted one.
  EXPECT_NEAR(md->生命, 100 + 0.1f + 0.1f + 0.016f, 1e-4f);
}

// The profile's 4 and the upgrade's 2 add up to 6, which at distance 3 pushes by 0.9, or 0.05 of
// the distance per point.
TEST_F(MonsterTest, KnockbackAwayFromTheHeroInProportionToDistance) {
  profile->击退 = 4;
  md->cccc[game::MyData::击退].lv = 2;
  mon->onParticleCollision(*projectile);
  EXPECT_NEAR(mon->transform().position().x, 3.9f, 1e-4f);
  // Nothing to push with: no move.
  profile->击退 = 0;
  md->cccc[game::MyData::击退].lv = 0;
  // Lets the hit timer run out, so the missing push comes from the zero totals and not from a
  // refused hit.
  frames(20);
  mon->onParticleCollision(*projectile);
  EXPECT_NEAR(mon->transform().position().x, 3.9f, 1e-4f);
}

TEST_F(MonsterTest, LifeStealOnHitIsCappedAtFiveAndAtMaxLife) {
  profile->吸血 = 1000;  // 8 on a hit, capped to 5; 50 on a touch, uncapped
  md->生命 = 200;
  mon->onParticleCollision(*projectile);
  EXPECT_FLOAT_EQ(md->生命, 255);
  // The touch's gain comes first and may overshoot: 299 + 50 = 349. The accepted hit then brings
  // life down to 300. In the opposite order life would end above the maximum.
  md->生命 = 299;
  frames(20);
  mon->onParticleCollision(*projectile);
  EXPECT_FLOAT_EQ(md->生命, 300);  // the hit's gain stops at max life (after the touch's 50 went past it)
}

TEST_F(MonsterTest, DamageNumberIsDamageTimes100To199) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    mon->life = 1000;
    // Opens the hit timer by hand, so all 300 hits count without running frames; the life set
    // above keeps the monster alive through them.
    mon->WDtime1 = 1;
    mon->onParticleCollision(*projectile);
    // The text is read from the template, which must receive the number before it is cloned, so it
    // holds the latest hit's figure.
    seen.insert(std::stoi(numberTpl->get<eng::TextRenderer>()->text));
  }
  EXPECT_GE(*seen.begin(), 200);
  EXPECT_LE(*seen.rbegin(), 398);
  EXPECT_GT(seen.size(), 50u);
  EXPECT_NE(world.find("number(Clone)"), nullptr);
}

TEST_F(MonsterTest, AHitFlashesTheBodyForATenthOfASecondEachTime) {
  auto& body = world.create("body", &mon->entity());
  auto& sprite = body.add<eng::SpriteRenderer>();
  sprite.material.setFloat("_int", 0);
  mon->cccs = body;
  // The fallback of -1 makes a missing property differ from both the off value 0 and the on value
  // 1.
  auto flash = [&] { return sprite.material.getFloat("_int", -1); };
  frames(1);
  EXPECT_EQ(flash(), 0.0f);
  // The second pass catches a flash timer that is not restarted after its first use, which would
  // leave the body lit or end the flash early.
  for (int hit = 0; hit < 2; ++hit) {
    SCOPED_TRACE(hit == 0 ? "first hit" : "second hit");
    mon->life = 1000;
    mon->WDtime1 = 1;
    mon->onParticleCollision(*projectile);
    EXPECT_EQ(flash(), 1.0f);
    frames(3);  // 0.05 s
    EXPECT_EQ(flash(), 1.0f);
    frames(4);  // past 0.1 s
    EXPECT_EQ(flash(), 0.0f);
    frames(10);
    EXPECT_EQ(flash(), 0.0f);
  }
}

// The push does not depend on the particle carrying a hit component, while the damage, the number
// and the timer reset do.
TEST_F(MonsterTest, AParticleWithoutSkillDamageStillPushesButDealsNothing) {
  md->cccc[game::MyData::击退].lv = 10;
  profile->击退 = 4;
  auto& dust = world.create("dust");
  float life0 = mon->life;
  mon->onParticleCollision(dust);
  EXPECT_EQ(mon->life, life0);
  EXPECT_GT(mon->transform().position().x, 3.0f);
  EXPECT_GT(mon->WDtime1, 0.0f);  // timers not reset
  EXPECT_EQ(world.find("number(Clone)"), nullptr);
}

// Life is set to 0 directly, so death is noticed by the monster's own frame and needs no hit.
TEST_F(MonsterTest, DeathLeavesAGemOnceAndTheMonsterGoes) {
  mon->life = 0;
  frames(1);
  EXPECT_EQ(world.findWithTag("gem").size(), 1u);
  EXPECT_TRUE(world.findWithTag(game::names::kMonsterTag).empty());
}

TEST_F(MonsterTest, RangedMonsterStopsInRangeAndFires) {
  struct Case {
    float distance;
    bool firing, moves;
  };
  // The near case runs first, so the far one also checks that butt is switched off again once the
  // hero is out of range.
  for (auto c : {Case{4, true, false}, Case{6, false, true}}) {
    ranged->transform().setPosition(Vec3(c.distance, 0, 0));
    frames(1);
    EXPECT_EQ(butt->activeSelf(), c.firing) << c.distance;
    EXPECT_EQ(ranged->transform().position().x < c.distance, c.moves) << c.distance;
  }
}

TEST_F(MonsterTest, MonstersFaceTheHero) {
  frames(1);
  EXPECT_EQ(mon->transform().localScale().x, -1.0f);  // right of the hero
  mon->transform().setPosition(Vec3(-2, 0, 0));
  frames(1);
  EXPECT_EQ(mon->transform().localScale().x, 1.0f);
}

}  // namespace
