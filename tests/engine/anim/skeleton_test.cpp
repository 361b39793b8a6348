// The skeletal-animation stand-in: named animations of a rig's parts on track 0, reset, completion.
#include "anim_fixture.h"
#include "engine/anim/skeleton.h"

namespace {

using animtest::AnimTest;
using animtest::Ears;
using eng::AnimProperty;
using eng::Ease;
using eng::Entity;
using eng::SkeletonAnimation;

// Plays named clips on a small rig and reads the poses back from its child entities. SetUp builds
// the shared skeleton data, and rig() makes an entity whose children carry the names that the
// clips key. The tests then follow track 0 through setting, completion, reset, replacement and
// copying. A pose stays on the parts until another clip keys them or reset() restores the setup
// pose, so many checks look at what remains after a change.
class SkeletonTest : public AnimTest {
 protected:
  // A banner rig: "ribbon" drops in and "star" spins. "ender" runs one second; "shine" loops.
  void SetUp() override {
    auto data = std::make_shared<eng::SkeletonData>();
    auto ender = std::make_shared<eng::AnimationClip>("ender");
    // The ribbon is down after 0.5 s, when "landed" fires, but the star turns for a full second
    // and so sets the clip's length.
    ender->tween("ribbon", AnimProperty::PositionY, 4, 0, 0, 0.5f, Ease::Linear)
        .tween("star", AnimProperty::RotationZ, 0, 90, 0, 1, Ease::Linear)
        .event(0.5f, "landed");
    auto shine = std::make_shared<eng::AnimationClip>("shine", true);
    shine->tween("star", AnimProperty::ScaleX, 1, 2, 0, 0.5f, Ease::Linear);
    data->add(ender).add(shine);
    skeleton = data;
  }
  SkeletonAnimation& rig(Entity*& root) {
    root = &world.create("aaa");
    auto& ribbon = world.create("ribbon", root);
    // The height 1 is neither the clip's start, 4, nor its end, 0, so a restored setup pose cannot
    // be mistaken for either.
    ribbon.transform().setLocalPosition(eng::Vec3(0, 1, 0));  // the setup pose
    world.create("star", root);
    auto& s = root->add<SkeletonAnimation>();
    s.skeleton = skeleton;
    return s;
  }
  float ribbonY(Entity& root) { return root.child("ribbon")->transform().localPosition().y; }
  float starZ(Entity& root) { return root.child("star")->transform().eulerAnglesDegrees().z; }
  eng::SkeletonPtr skeleton;
};

TEST_F(SkeletonTest, ANonLoopingAnimationPlaysHoldsItsEndAndCompletesOnce) {
  Entity* root = nullptr;
  SkeletonAnimation& s = rig(root);
  auto& ears = root->add<Ears>();
  std::vector<std::string> completed;
  s.onComplete = [&](SkeletonAnimation&, std::string_view name) { completed.emplace_back(name); };
  s.completeMessage = "done";
  step();
  ASSERT_TRUE(s.setAnimation(0, "ender", false));
  EXPECT_EQ(s.animationName(), "ender");
  step(2);
  // 0.25 s is half of the ribbon's drop from 4 to 0 and a quarter of the star's turn.
  EXPECT_NEAR(ribbonY(*root), 2.0f, 1e-5f);
  EXPECT_NEAR(starZ(*root), 22.5f, 1e-3f);
  step(6);
  EXPECT_TRUE(s.isComplete());
  EXPECT_NEAR(ribbonY(*root), 0.0f, 1e-5f);
  EXPECT_NEAR(starZ(*root), 90.0f, 1e-3f);
  // More frames past the end must neither move the star nor report completion again.
  step(10);
  EXPECT_NEAR(starZ(*root), 90.0f, 1e-3f);
  EXPECT_EQ(completed, std::vector<std::string>{"ender"});
  EXPECT_EQ(s.completions(), 1);
  // The completion message reaches the entity's components by the same path as clip events, and
  // after them.
  EXPECT_EQ(ears.names(), "landed done");
}

TEST_F(SkeletonTest, ResetReturnsToTheSetupPoseAndSettingAgainRestarts) {
  Entity* root = nullptr;
  SkeletonAnimation& s = rig(root);
  step();
  s.setAnimation(0, "ender", false);
  step(12);
  ASSERT_TRUE(s.isComplete());
  s.reset();
  EXPECT_FALSE(s.hasAnimation());
  // The pose is back at once, before any further frame.
  EXPECT_NEAR(ribbonY(*root), 1.0f, 1e-5f);
  EXPECT_NEAR(starZ(*root), 0.0f, 1e-3f);
  step(3);
  EXPECT_NEAR(ribbonY(*root), 1.0f, 1e-5f);  // an empty track moves nothing
  s.setAnimation(0, "ender", false);
  EXPECT_EQ(s.trackTime(), 0.0f);
  EXPECT_FALSE(s.isComplete());
  step();
  EXPECT_NEAR(ribbonY(*root), 3.0f, 1e-5f);
  step(8);
  // The count runs on through reset() and a new start: one completion for each time the clip was
  // played out.
  EXPECT_EQ(s.completions(), 2);
}

TEST_F(SkeletonTest, ALoopingAnimationRepeatsAndNeverCompletes) {
  Entity* root = nullptr;
  SkeletonAnimation& s = rig(root);
  s.setAnimation(0, "shine", true);
  step(6);  // 0.75 s: a quarter into the second pass
  EXPECT_NEAR(root->child("star")->transform().localScale().x, 1.5f, 1e-5f);
  step(20);
  EXPECT_FALSE(s.isComplete());
  EXPECT_TRUE(s.loop());
  // Played once through, the same animation completes.
  s.setAnimation(0, "shine", false);
  // The clip itself was made looping, but the flag passed to setAnimation decides: after 0.5 s it
  // ends and holds its last scale.
  step(8);
  EXPECT_TRUE(s.isComplete());
  EXPECT_NEAR(root->child("star")->transform().localScale().x, 2.0f, 1e-5f);
}

TEST_F(SkeletonTest, AnimationsMoveOnlyThePartsTheyKey) {
  Entity* root = nullptr;
  SkeletonAnimation& s = rig(root);
  s.setAnimation(0, "ender", false);
  // 1.25 s takes "ender" past its end, so both parts rest at its last keys when the next animation
  // is set.
  step(10);
  s.setAnimation(0, "shine", true);
  step(2);
  EXPECT_NEAR(starZ(*root), 90.0f, 1e-3f);  // "shine" keys the star's scale only
  // The ribbon stays at 0 instead of going back to its setup height of 1: switching animations
  // does not reset the rig.
  EXPECT_NEAR(ribbonY(*root), 0.0f, 1e-5f);
}

TEST_F(SkeletonTest, WrongTracksAndNamesChangeNothing) {
  Entity* root = nullptr;
  SkeletonAnimation& s = rig(root);
  s.setAnimation(0, "shine", true);
  world.log().clearRecent();
  EXPECT_FALSE(s.setAnimation(1, "ender", false));
  EXPECT_FALSE(s.setAnimation(0, "missing", false));
  EXPECT_FALSE(s.setAnimation(0, "missing", false));
  EXPECT_EQ(s.animationName(), "shine");
  // Three refused calls, two of them identical, leave two lines.
  EXPECT_EQ(world.log().recent().size(), 2u);
  // This component has no skeleton assigned; setting an animation is refused, and reset() and a
  // frame pass without effect.
  auto& bare = world.create("bare").add<SkeletonAnimation>();
  EXPECT_FALSE(bare.setAnimation(0, "ender", false));
  bare.reset();
  step();
  EXPECT_FALSE(bare.hasAnimation());
}

TEST_F(SkeletonTest, AResultScreenPlaysOverAFrozenGameWhenItAsksForUnscaledTime) {
  Entity* root = nullptr;
  SkeletonAnimation& banner = rig(root);
  banner.unscaledTime = true;
  Entity* other = nullptr;
  SkeletonAnimation& scaled = rig(other);
  step();
  banner.reset();
  banner.setAnimation(0, "ender", false);
  scaled.setAnimation(0, "ender", false);
  // Both animations are set before time stops, so only the unscaled flag tells the two rigs apart.
  world.time().timeScale = 0;
  step(4);
  EXPECT_NEAR(starZ(*root), 45.0f, 1e-3f);
  EXPECT_NEAR(starZ(*other), 0.0f, 1e-3f);
  EXPECT_EQ(scaled.trackTime(), 0.0f);
}

TEST_F(SkeletonTest, ACopyOfARigStartsWithAnEmptyTrack) {
  Entity* root = nullptr;
  SkeletonAnimation& s = rig(root);
  s.setAnimation(0, "shine", true);
  step(2);
  Entity* copy = world.instantiate(root);
  auto* c = copy->get<SkeletonAnimation>();
  EXPECT_FALSE(c->hasAnimation());
  // The copy refers to the same skeleton data as the original; only the track is its own.
  EXPECT_EQ(c->skeleton, skeleton);
  c->setAnimation(0, "ender", false);
  step(4);
  // 0.5 s into "ender" the star has turned 45 degrees, on the copy's own child.
  EXPECT_NEAR(copy->child("star")->transform().eulerAnglesDegrees().z, 45.0f, 1e-3f);
  EXPECT_EQ(s.animationName(), "shine");
}

}  // namespace

namespace {

TEST_F(SkeletonTest, AnEventHandlerThatSetsAnotherAnimationStartsItFromItsBeginning) {
  Entity* root = nullptr;
  SkeletonAnimation& s = rig(root);
  auto& ears = root->add<Ears>();
  ears.on = [&s](std::string_view n, float) {
    if (n == "landed") s.setAnimation(0, "shine", true);
  };
  s.setAnimation(0, "ender", false);
  // The frame would carry "ender" to 0.75 s, but the event at 0.5 replaces it on the way.
  step(1, 0.75f);
  EXPECT_EQ(s.animationName(), "shine");
  EXPECT_EQ(s.trackTime(), 0.0f);
  EXPECT_NEAR(starZ(*root), 0.0f, 1e-3f);  // the frame ended at the event: "ender"'s pose was not written
  step();
  // The new animation gets only this frame's 0.125 s, a quarter of its 0.5 s, and none of what was
  // left of the frame before.
  EXPECT_NEAR(root->child("star")->transform().localScale().x, 1.25f, 1e-5f);
  // An animation that is replaced before its end does not count as completed.
  EXPECT_EQ(s.completions(), 0);
}

}  // namespace
