// The caster's bolt as the stage builds it, flying at the stage's own hero through the real physics.
#include "../stage_fixture.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using eng::Vec3;

class CasterBoltTest : public test::StageFixture {};

// A bolt fired from two units away reaches the hero and costs it 4 less 0.15 per point of armour, once.
TEST_F(CasterBoltTest, ABoltThatReachesTheHeroHurtsItLessItsArmour) {
  struct Case {
    int armour;
    float loss;
  };
  for (Case c : {Case{0, 4.0f}, Case{10, 2.5f}}) {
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
