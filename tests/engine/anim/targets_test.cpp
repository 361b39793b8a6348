// What clips animate: the entity's and its children's transforms, renderer colours, material floats and
// active flags; rest values for the states that do not animate a property.
#include <functional>

#include "anim_fixture.h"

namespace {

using animtest::AnimTest;
using animtest::Paint;
using eng::AnimationCurve;
using eng::AnimProperty;
using eng::Animator;
using eng::AnimatorController;
using eng::Entity;

// Builds a small entity tree, runs one-second clips on it through an AnimatorController and
// compares the resulting transforms, colours, material floats and active flags with values worked
// out by hand. rig() makes the tree and single() wraps a clip in a one-state controller; animate()
// then starts it on the hero and step() advances the world, by default an eighth of a second per
// frame. Channel paths are relative to the hero, and an empty path means the hero itself.
class TargetTest : public AnimTest {
 protected:
  // hero (Paint) with children body (Paint, "_int" 0), arm/hand, fx.
  Entity& rig() {
    Entity& hero = world.create("hero");
    hero.add<Paint>();
    Entity& body = world.create("body", &hero);
    // Set beforehand so that the hit flash case overwrites an existing float; the "_cull" case
    // covers one that is not there yet.
    body.add<Paint>().material.setFloat("_int", 0.0f);
    // Arm, hand and fx get no Paint. The missing-renderer test needs that for "arm".
    Entity& arm = world.create("arm", &hero);
    world.create("hand", &arm);
    world.create("fx", &hero);
    return hero;
  }
  // The first state added is the default one, so the clip plays from the first frame without any
  // parameter or transition.
  static std::shared_ptr<AnimatorController> single(eng::ClipPtr clip) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->addState("s", std::move(clip));
    return ctl;
  }
};

TEST_F(TargetTest, ClipsDriveEveryKindOfPropertyOnTheEntityAndItsChildren) {
  struct Case {
    const char* what;
    const char* path;
    AnimProperty property;
    // Read only when property is MaterialFloat; the other rows leave it empty.
    const char* materialFloat;
    float from, to;  // linear over the clip's one second
    // Takes the hero at check time because each case builds its own rig.
    std::function<float(Entity& hero)> read;
    float wantAtHalf;
  };
  auto child = [](Entity& h, const char* p) -> Entity& { return *h.child(p); };
  // For the plain values wantAtHalf is the midpoint of from and to: "own y" goes 4 to 2, so 3. The
  // Active rows read back 1 or 0 instead: a curve at 0.6 (1 to 0.2) keeps the child on, one at
  // exactly 0.5 turns it off. The -1 fallback in the "_cull" row lies outside the curve's range,
  // so a float that was never written cannot pass.
  const Case cases[] = {
      {"own x", "", AnimProperty::PositionX, "", 0, 2, [](Entity& h) { return h.transform().localPosition().x; }, 1},
      {"own y", "", AnimProperty::PositionY, "", 4, 2, [](Entity& h) { return h.transform().localPosition().y; }, 3},
      {"child z", "body", AnimProperty::PositionZ, "", 0, -1,
       [=](Entity& h) { return child(h, "body").transform().localPosition().z; }, -0.5f},
      {"grandchild rotation", "arm/hand", AnimProperty::RotationZ, "", 0, 90,
       [=](Entity& h) { return child(h, "arm/hand").transform().eulerAnglesDegrees().z; }, 45},
      {"own scale x", "", AnimProperty::ScaleX, "", 1, 3, [](Entity& h) { return h.transform().localScale().x; }, 2},
      {"child scale y", "arm", AnimProperty::ScaleY, "", 1, 0,
       [=](Entity& h) { return child(h, "arm").transform().localScale().y; }, 0.5f},
      {"own scale z", "", AnimProperty::ScaleZ, "", 1, 2, [](Entity& h) { return h.transform().localScale().z; }, 1.5f},
      {"own red", "", AnimProperty::ColorR, "", 1, 0, [](Entity& h) { return h.get<Paint>()->color.r; }, 0.5f},
      {"child green", "body", AnimProperty::ColorG, "", 0, 1,
       [=](Entity& h) { return child(h, "body").get<Paint>()->color.g; }, 0.5f},
      {"child blue", "body", AnimProperty::ColorB, "", 0, 0.5f,
       [=](Entity& h) { return child(h, "body").get<Paint>()->color.b; }, 0.25f},
      {"child alpha", "body", AnimProperty::ColorA, "", 1, 0,
       [=](Entity& h) { return child(h, "body").get<Paint>()->color.a; }, 0.5f},
      {"child hit flash", "body", AnimProperty::MaterialFloat, "_int", 0, 1,
       [=](Entity& h) { return child(h, "body").get<Paint>()->material.getFloat("_int"); }, 0.5f},
      {"a material float the material did not have yet", "", AnimProperty::MaterialFloat, "_cull", 1, 0,
       [](Entity& h) { return h.get<Paint>()->material.getFloat("_cull", -1); }, 0.5f},
      {"child off below one half", "fx", AnimProperty::Active, "", 1, 0.2f,
       [=](Entity& h) { return child(h, "fx").activeSelf() ? 1.0f : 0.0f; }, 1},
      {"child off at one half", "fx", AnimProperty::Active, "", 1, 0,
       [=](Entity& h) { return child(h, "fx").activeSelf() ? 1.0f : 0.0f; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = std::make_shared<eng::AnimationClip>("c");
    // The arguments are start time, start value, end time, end value.
    AnimationCurve curve = AnimationCurve::linear(0, c.from, 1, c.to);
    // A material float needs its name besides the path, so it has its own builder call; for the
    // rest the property alone says what to write.
    if (c.property == AnimProperty::MaterialFloat)
      clip->materialFloat(c.materialFloat, curve, c.path);
    else
      clip->curve(c.property, curve, c.path);
    Entity& hero = rig();
    animate(hero, single(clip));
    step(4);  // half a second
    EXPECT_NEAR(c.read(hero), c.wantAtHalf, 1e-4f);
    // A new hero per case keeps a value left by one clip from reaching the next check.
    world.destroy(hero);
    step();
  }
}

TEST_F(TargetTest, AMissingChildOrRendererIsSkippedWithOneWarning) {
  // It loops, so the twelve frames below (1.5 s) end half way through the second pass, where y is
  // 0.5.
  auto clip = std::make_shared<eng::AnimationClip>("c", true);
  clip->curve(AnimProperty::PositionX, AnimationCurve::linear(0, 0, 1, 1), "ghost")
      .curve(AnimProperty::ColorA, AnimationCurve::linear(0, 1, 1, 0), "arm")
      .curve(AnimProperty::PositionY, AnimationCurve::linear(0, 0, 1, 1), "body");
  Entity& hero = rig();
  animate(hero, single(clip));
  // Cleared after animate(), so only lines logged while stepping are counted.
  world.log().clearRecent();
  step(12);
  EXPECT_NEAR(hero.child("body")->transform().localPosition().y, 0.5f, 1e-5f);
  // One line for each of the two channels without a target, not one per frame, and none for the
  // working "body" channel.
  ASSERT_EQ(world.log().recent().size(), 2u);
  EXPECT_TRUE(world.log().contains("no child \"ghost\""));
  EXPECT_TRUE(world.log().contains("\"arm\" has no renderer"));
}

TEST_F(TargetTest, AChildDestroyedUnderARunningClipIsLeftAlone) {
  auto clip = std::make_shared<eng::AnimationClip>("c", true);
  clip->curve(AnimProperty::ColorA, AnimationCurve::linear(0, 1, 1, 0), "body")
      .curve(AnimProperty::PositionX, AnimationCurve::linear(0, 0, 1, 1));
  Entity& hero = rig();
  animate(hero, single(clip));
  // One frame with the body still in place, so the clip has already been writing to it when it
  // goes.
  step();
  world.destroy(*hero.child("body"));
  // Four frames in all make 0.5 s: the hero's own channel goes on at full pace although its
  // neighbour lost its target.
  step(3);
  EXPECT_NEAR(hero.transform().localPosition().x, 0.5f, 1e-5f);
}

TEST_F(TargetTest, StatesThatDoNotAnimateAPropertyHoldItsRestValueUnlessToldNotTo) {
  struct Case {
    bool writeDefaults;
    float alphaAfterSwitch;
  };
  // With rest values, idle puts alpha back to the 1 it had before the fade; without them alpha
  // stays at 0.5, where the fade was cut.
  for (const Case c : {Case{true, 1.0f}, Case{false, 0.5f}}) {
    SCOPED_TRACE(c.writeDefaults ? "with rest values" : "without rest values");
    auto fade = std::make_shared<eng::AnimationClip>("fade");
    fade->curve(AnimProperty::ColorA, AnimationCurve::linear(0, 1, 1, 0), "body");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->writeDefaults = c.writeDefaults;
    ctl->addBool("flash");
    // No clip at all, so any alpha written in this state can only be the rest value.
    ctl->addState("idle", nullptr);
    ctl->addState("flash", fade);
    ctl->addTransition("idle", "flash").ifTrue("flash");
    ctl->addTransition("flash", "idle").ifFalse("flash");
    Entity& hero = rig();
    Animator& a = animate(hero, ctl);
    auto& paint = *hero.child("body")->get<Paint>();
    step();
    a.setBool("flash", true);
    // The switch takes effect within the first of these frames and the clip gets that frame's time
    // too, so alpha is 1 - 4/8 = 0.5.
    step(4);
    EXPECT_NEAR(paint.color.a, 0.5f, 1e-5f);
    a.setBool("flash", false);  // cut off half way
    step();
    EXPECT_EQ(a.currentStateName(), "idle");
    EXPECT_NEAR(paint.color.a, c.alphaAfterSwitch, 1e-5f);
    world.destroy(hero);
    step();
  }
}

TEST_F(TargetTest, AHeldPoseDoesNotTouchTheTransformAgain) {
  // Physics teleports bodies whose transform changed; a finished clip must not look like a move every frame.
  auto clip = animtest::timeClip("once", false);
  Entity& hero = rig();
  animate(hero, single(clip));
  // Ten frames are 1.25 s, past the end of the clip, so the version read next belongs to a held
  // pose.
  step(10);
  auto version = hero.transform().version();
  step(5);
  // The position could not show this, since writing the same pose again would also leave x at 1.
  EXPECT_EQ(hero.transform().version(), version);
  EXPECT_NEAR(hero.transform().localPosition().x, 1.0f, 1e-6f);
}

TEST_F(TargetTest, GameCodeKeepsWhatNoClipAnimates) {
  // The facing rule flips the local x scale; a clip that moves only y must leave it alone.
  auto bob = std::make_shared<eng::AnimationClip>("bob", true);
  bob->curve(AnimProperty::PositionY, AnimationCurve::easeInOut(0, 0, 1, 0.2f));
  Entity& hero = rig();
  animate(hero, single(bob));
  step();
  // Flipped only after the clip has started, so putting back the scale from before the first frame
  // would undo it and fail the check.
  hero.transform().setLocalScale(eng::Vec3(-1, 1, 1));
  step(3);
  EXPECT_EQ(hero.transform().localScale().x, -1.0f);
}

TEST_F(TargetTest, ClipsListingTheirChannelsInAnyOrderWriteEachToItsOwnProperty) {
  // Channels are numbered by the first clip that names them: "xy" drives them in that order, "yx" the other
  // way round, and "y" only one of them; a cross-fade between the two full clips blends both.
  auto xy = std::make_shared<eng::AnimationClip>("xy", true);
  // "xy" moves while the other two clips hold constants, and no two expected values are alike, so
  // a channel written to the wrong property shows up as a wrong number.
  xy->curve(AnimProperty::PositionX, AnimationCurve::linear(0, 0, 1, 8));
  xy->curve(AnimProperty::ScaleY, AnimationCurve::linear(0, 1, 1, 3));
  auto yx = std::make_shared<eng::AnimationClip>("yx", true);
  yx->curve(AnimProperty::ScaleY, AnimationCurve::linear(0, 5, 1, 5));
  yx->curve(AnimProperty::PositionX, AnimationCurve::linear(0, -4, 1, -4));
  auto y = std::make_shared<eng::AnimationClip>("y", true);
  y->curve(AnimProperty::ScaleY, AnimationCurve::linear(0, 7, 1, 7));
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addInteger("pick");
  ctl->addState("xy", xy);
  ctl->addState("yx", yx);
  ctl->addState("y", y);
  // Half a second is four frames of fading; the next transition has no duration and switches
  // within one frame.
  ctl->addTransition("xy", "yx").equals("pick", 1).duration(0.5f);
  ctl->addTransition("yx", "y").equals("pick", 2);
  Entity& hero = rig();
  Animator& a = animate(hero, ctl);
  const eng::Transform& t = hero.transform();
  step(2);  // a quarter of the way through "xy"
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(t.localScale().y, 1.5f);
  a.setInteger("pick", 1);
  // "xy" keeps running while it fades out and has reached 0.5 s here. At equal weights x is (4 -
  // 4) / 2 = 0 and y is (2 + 5) / 2 = 3.5.
  step(2);  // half of the cross-fade: from x 4, y 2 toward x -4, y 5
  ASSERT_TRUE(a.isInTransition());
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(t.localScale().y, 3.5f);
  step(2);
  EXPECT_EQ(a.currentStateName(), "yx");
  EXPECT_FLOAT_EQ(t.localPosition().x, -4.0f);
  EXPECT_FLOAT_EQ(t.localScale().y, 5.0f);
  a.setInteger("pick", 2);
  step();
  EXPECT_EQ(a.currentStateName(), "y");
  EXPECT_FLOAT_EQ(t.localScale().y, 7.0f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f) << "the rest value of what \"y\" does not animate";
  // Back and forth between a clip in channel order and one that is not: each still writes its own.
  a.setInteger("pick", 0);
  // With pick at 0 neither transition can fire, so play() alone decides the state. One frame after
  // 0.5 the clip is at 0.625, giving x 5 and y 2.25.
  a.play("xy", 0.5f);
  step();
  EXPECT_FLOAT_EQ(t.localPosition().x, 8 * (0.5f + kDt));
  EXPECT_FLOAT_EQ(t.localScale().y, 1 + 2 * (0.5f + kDt));
  a.play("yx");
  step();
  EXPECT_FLOAT_EQ(t.localPosition().x, -4.0f);
  EXPECT_FLOAT_EQ(t.localScale().y, 5.0f);
  // Without a time play() starts at 0, so after one frame x is 1 and y is 1.25.
  a.play("xy");
  step();
  EXPECT_FLOAT_EQ(t.localPosition().x, 8 * kDt);
  EXPECT_FLOAT_EQ(t.localScale().y, 1 + 2 * kDt);
}

}  // namespace
