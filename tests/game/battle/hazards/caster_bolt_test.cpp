// The caster's bolt as the stage builds it, flying at the stage's own hero through the real physics.
#include "../stage_fixture.h"
#include "content/battle/tuning.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using eng::Vec3;

class CasterBoltTest : public test::StageFixture {};

// A bolt fired from two units away reaches the hero and costs it the bolt's damage less 0.15 per point of
// armour, once.
TEST_F(CasterBoltTest, ABoltThatReachesTheHeroHurtsItLessItsArmour) {
  struct Case {
    int armour;
    float loss;
  };
  const float damage = float(content::tuning::caster.boltDamage);
  for (Case c : {Case{0, damage}, Case{10, damage - 1.5f}}) {
    quietSpawners();
    only(-1, 0);  // no weapon: nothing shoots the bolt down or distracts
    placeHero(Vec3(3, 2, 0));
    frames(30);   // past the hero's touch interval
    profile->护甲 = c.armour;
    const float before = md->生命;
    spawn(content::paths::kCasterBolt, Vec3(1, 2, 0));
    frames(90);
    EXPECT_NEAR(before - md->生命, c.loss, 1e-4f) << "armour " << c.armour;
    EXPECT_TRUE(world.findWithTag(game::names::kClearedTag).empty()) << "the bolt is spent";
  }
}

}  // namespace
