// Animators in the World: the time scale, template copies, activation and destruction.
#include "anim_fixture.h"

namespace {

using animtest::AnimTest;
using animtest::Ears;
using animtest::timeClip;
using eng::Animator;
using eng::AnimatorController;
using eng::Entity;

// Runs animators in a world and checks what lets their clip time move: time scale, speeds,
// activation, enabling and destruction. Most clips come from timeClip, so an entity's x shows the
// clip time directly, while normalizedTime() counts passes and goes on above 1 for loops. walker()
// builds a new controller per call. Parameters and the current state belong to each animator,
// which is why copies of a template can share one controller.
class LifecycleTest : public AnimTest {
 protected:
  // idle (loop, event "tick" at 0.5) -> run on the bool "go" or the trigger "hit".
  static std::shared_ptr<AnimatorController> walker() {
    auto idle = timeClip("idle", true);
    idle->event(0.5f, "tick");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->addBool("go");
    ctl->addTrigger("hit");
    ctl->addState("idle", idle);
    ctl->addState("run", timeClip("run", true, 2));
    ctl->addTransition("idle", "run").ifTrue("go");
    ctl->addTransition("idle", "run").trigger("hit");
    return ctl;
  }
  eng::AnimationService& service() { return world.service<eng::AnimationService>(); }
};

TEST_F(LifecycleTest, TimeScaleZeroFreezesScaledAnimatorsOnly) {
  Entity& frozen = world.create("frozen");
  auto& ears = frozen.add<Ears>();
  Animator& a = animate(frozen, walker());
  Entity& free = world.create("free");
  Animator& b = animate(free, walker());
  b.unscaledTime = true;
  step(2);
  world.time().timeScale = 0;
  // Both requests arrive while scaled time stands still. They must wait, visible neither in the
  // state nor in the time, until a frame with time comes.
  a.setTrigger("hit");
  a.play("idle", 0.9f);
  step(8);  // a whole second of unscaled time
  EXPECT_NEAR(frozen.transform().localPosition().x, 0.25f, 1e-6f);
  // The play at 0.9 has not been applied, or this would read 0.9.
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
  EXPECT_EQ(a.currentStateName(), "idle");
  EXPECT_TRUE(a.getBool("hit"));  // not used up while nothing runs
  EXPECT_TRUE(ears.heard.empty());
  EXPECT_NEAR(free.transform().localPosition().x, 0.25f, 1e-6f);  // looped once, back at the same place
  // Two frames before the freeze and eight during it make 1.25 s; the count of passes does not
  // wrap as the position does.
  EXPECT_FLOAT_EQ(b.normalizedTime(), 1.25f);
  // What was asked meanwhile happens with the first frame that has time: the play, then the trigger.
  world.time().timeScale = 1;
  step();
  EXPECT_EQ(a.currentStateName(), "run");
  EXPECT_FALSE(a.getBool("hit"));
}

TEST_F(LifecycleTest, AnimatorSpeedAndStateSpeedScaleTheClipTime) {
  auto ctl = std::make_shared<AnimatorController>();
  // The last argument is the state's own speed, which multiplies with the animator's.
  ctl->addState("slow", timeClip("slow", true, 4), 0.5f);
  Entity& e = world.create("e");
  Animator& a = animate(e, ctl);
  a.speed = 2;
  step(4);  // 0.5 s x 2 x 0.5
  EXPECT_NEAR(e.transform().localPosition().x, 0.5f, 1e-6f);
  a.speed = 0;
  step(4);
  EXPECT_NEAR(e.transform().localPosition().x, 0.5f, 1e-6f);
}

TEST_F(LifecycleTest, CopiesOfATemplateRunIndependentlyOnTheirOwnChildren) {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addBool("go");
  auto wave = std::make_shared<eng::AnimationClip>("wave", true);
  wave->curve(eng::AnimProperty::RotationZ, eng::AnimationCurve::linear(0, 0, 1, 90), "arm");
  // A state may have no clip; the arm then stays where it is until "wave" starts.
  ctl->addState("idle", nullptr);
  ctl->addState("wave", wave);
  ctl->addTransition("idle", "wave").ifTrue("go");
  Entity& tpl = world.assets().templates().make("monster");
  tpl.addChild("arm");
  tpl.add<Animator>().controller = ctl;

  Entity* one = world.instantiate(&tpl);
  Entity* two = world.instantiate(&tpl);
  ASSERT_TRUE(one && two);
  auto* a1 = one->get<Animator>();
  auto* a2 = two->get<Animator>();
  EXPECT_EQ(a1->controller, a2->controller);  // shared, not copied
  step();
  a1->setBool("go", true);
  step(4);
  EXPECT_EQ(a1->currentStateName(), "wave");
  EXPECT_EQ(a2->currentStateName(), "idle");
  EXPECT_FALSE(a2->getBool("go"));
  // Four frames are 0.5 s at 90 degrees a second, so the transition must start the new clip
  // without losing a frame.
  EXPECT_NEAR(one->child("arm")->transform().eulerAnglesDegrees().z, 45.0f, 1e-3f);
  EXPECT_NEAR(two->child("arm")->transform().eulerAnglesDegrees().z, 0.0f, 1e-3f);
  EXPECT_NEAR(tpl.child("arm")->transform().eulerAnglesDegrees().z, 0.0f, 1e-3f);  // the template is not animated
  // The copy's parameter was set through its own animator; neither the shared controller nor the
  // template changes with it.
  EXPECT_FALSE(tpl.get<Animator>()->getBool("go"));

  // A copy of a running scene entity starts afresh: default state, default parameters.
  Entity* three = world.instantiate(one);
  auto* a3 = three->get<Animator>();
  EXPECT_EQ(a3->currentStateName(), "idle");
  EXPECT_FALSE(a3->getBool("go"));
  // A frame is run to show that no leftover "go" sends the copy to "wave".
  step();
  EXPECT_EQ(a3->currentStateName(), "idle");
  EXPECT_EQ(a1->currentStateName(), "wave");
}

TEST_F(LifecycleTest, OnlyActiveAnimatorsAdvanceAndDestroyedOnesLeave) {
  Entity& e = world.create("e");
  Animator& a = animate(e, walker());
  Entity& f = world.create("f");
  animate(f, walker());
  step(2);
  EXPECT_EQ(service().count(), 2u);
  e.setActive(false);
  EXPECT_EQ(service().count(), 1u);
  step(2);
  // Time spent inactive is not caught up: the clip stays at 0.25 and goes on from there.
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
  e.setActive(true);
  step(2);
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
  // Disabling the component alone pauses it just as well, with the entity still active.
  a.setEnabled(false);
  step(2);
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
  a.setEnabled(true);
  world.destroy(f);
  step();
  EXPECT_EQ(service().count(), 1u);
  world.loadScene("");  // unknown: ignored
  world.scenes().add("next", [](eng::World&) {});
  world.loadScene("next");
  // Loading a scene ends the old entities' animators right away, with no frame needed in between.
  EXPECT_EQ(service().count(), 0u);
}

// The animator is added to an entity that is already inactive, so the four frames before
// activation must not count towards its time.
TEST_F(LifecycleTest, AnAnimatorOnAnEntityThatStartsInactiveWaitsForIt) {
  Entity& e = world.create("e");
  e.setActive(false);
  Animator& a = animate(e, walker());
  step(4);
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
  e.setActive(true);
  step(2);
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
}

TEST_F(LifecycleTest, StatesWithoutTransitionsChangeOnlyByPlay) {
  // No transitions, no events: a clip plays on (a one-shot holds its end), and play() still switches.
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addState("once", timeClip("once", false, 0.5f));
  ctl->addState("loop", timeClip("loop", true, 0.5f), 2);
  Entity& e = world.create("e");
  Animator& a = animate(e, ctl);
  step(2);
  EXPECT_FLOAT_EQ(e.transform().localPosition().x, 0.25f);
  // Six frames are 0.75 s, past the end of the 0.5 s clip.
  step(4);
  EXPECT_FLOAT_EQ(e.transform().localPosition().x, 0.5f) << "a one-shot holds its last key";
  EXPECT_EQ(a.currentStateName(), "once");
  a.play("loop");
  step(3);  // twice the speed: 0.75 s into a 0.5 s loop
  EXPECT_EQ(a.currentStateName(), "loop");
  EXPECT_FLOAT_EQ(e.transform().localPosition().x, 0.25f);
  // 0.75 s of clip time over a length of 0.5 s is one and a half passes.
  EXPECT_FLOAT_EQ(a.normalizedTime(), 1.5f);
  // The start is a share of the clip, not seconds: 0.5 of 0.5 s is 0.25 s, and the next frame
  // brings it to 0.375.
  a.play("once", 0.5f);
  step();
  EXPECT_FLOAT_EQ(e.transform().localPosition().x, 0.375f);
}

TEST_F(LifecycleTest, SwappingTheControllerStartsOver) {
  Entity& e = world.create("e");
  Animator& a = animate(e, walker());
  a.setBool("go", true);
  step(3);
  EXPECT_EQ(a.currentStateName(), "run");
  auto other = std::make_shared<AnimatorController>();
  other->addState("dance", timeClip("dance", true));
  a.controller = other;
  // No frame has run since the assignment: asking for the state is enough to see the new
  // controller.
  EXPECT_EQ(a.currentStateName(), "dance");
  step(2);
  // The time counts from the swap; the three frames spent in the old controller leave no trace.
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.25f);
  EXPECT_NEAR(e.transform().localPosition().x, 0.25f, 1e-6f);
}

}  // namespace
