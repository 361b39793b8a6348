// The Animator's state machine: which state it is in, frame by frame, as parameters change.
#include <map>
#include <sstream>

#include "anim_fixture.h"

namespace {

using animtest::AnimTest;
using animtest::timeClip;
using eng::Animator;
using eng::AnimatorController;
using Ctl = std::shared_ptr<AnimatorController>;

// Runs an Animator through small controllers and checks the state it reports, the clip time it
// reached, the pose and the events fired. The table test covers the switching rules: each case
// builds a controller, changes parameters before chosen frames and lists the state expected after
// each one. The later tests cover what a list of names cannot show, such as time carried over a
// switch, cross-fades, building mistakes and parameter access. A default step is an eighth of a
// second, so a one-second clip reaches its end on the eighth frame, index 7.
class TransitionTest : public AnimTest {};

// Loop and one-shot clips of one second.
eng::ClipPtr loop1(const char* n) { return timeClip(n, true); }
// With a length of one second, normalized time and seconds are the same number in the tests below.
eng::ClipPtr once1(const char* n) { return timeClip(n, false); }

TEST_F(TransitionTest, StatesFrameByFrame) {
  struct Case {
    const char* what;
    std::function<void(AnimatorController&)> build;
    // Indices start at 0 and each frame has at most one action. A change made before a frame can
    // already switch the state in that frame.
    std::map<int, std::function<void(Animator&)>> script;  // run before the frame of that index
    // The number of words also sets how many frames the case runs.
    const char* want;  // the state after each frame
    // Called once after the last frame, for what the names do not show; null when there is nothing
    // more to check.
    std::function<void(Animator&)> check = nullptr;
  };
  // The helpers capture by copy because the returned lambdas run long after the helper's own
  // parameters are gone. The copied pointers stay valid since the names are string literals.
  auto set = [](const char* p, bool v) { return [=](Animator& a) { a.setBool(p, v); }; };
  auto setInt = [](const char* p, int v) { return [=](Animator& a) { a.setInteger(p, v); }; };
  auto trigger = [](const char* p) { return [=](Animator& a) { a.setTrigger(p); }; };
  const Case cases[] = {
      {"a bool switches both ways at once",
       [](AnimatorController& c) {
         c.addBool("moving");
         c.addState("idle", loop1("idle"));
         c.addState("run", loop1("run"));
         c.addTransition("idle", "run").ifTrue("moving");
         c.addTransition("run", "idle").ifFalse("moving");
       },
       {{2, set("moving", true)}, {4, set("moving", false)}},
       "idle idle run run idle idle"},
      {"exit time 1 leaves a one-shot clip exactly at its end",
       [](AnimatorController& c) {
         c.addState("attack", once1("attack"));
         c.addState("idle", loop1("idle"));
         // Seven frames bring the clip to 0.875. The eighth lands exactly on 1, and reaching the
         // exit time is enough: that frame already reports idle.
         c.addTransition("attack", "idle").exitTime(1);
       },
       {},
       "attack attack attack attack attack attack attack idle idle"},
      {"exit time below 1 waits for the next pass when its condition comes late",
       [](AnimatorController& c) {
         c.addBool("go");
         c.addState("idle", loop1("idle"));
         c.addState("wave", loop1("wave"));
         // An exit time below 1 is tested only as the clip passes that point in each loop. It
         // passes 0.5 on frame 3, before go is set at frame 5, and then not until 1.5, twelve
         // frames in, which is index 11.
         c.addTransition("idle", "wave").exitTime(0.5f).ifTrue("go");
       },
       {{5, set("go", true)}},
       "idle idle idle idle idle idle idle idle idle idle idle wave"},
      {"exit time below 1 fires at its moment when the condition already holds",
       [](AnimatorController& c) {
         c.addBool("go", true);
         c.addState("idle", loop1("idle"));
         c.addState("wave", loop1("wave"));
         // The fourth frame reaches 4/8 = 0.5 with go already true, so index 3 is the first to
         // report wave.
         c.addTransition("idle", "wave").exitTime(0.5f).ifTrue("go");
       },
       {},
       "idle idle idle wave wave"},
      {"exit time 1 or more fires on any later frame once the condition holds",
       [](AnimatorController& c) {
         c.addBool("done");
         c.addState("attack", once1("attack"));
         c.addState("idle", loop1("idle"));
         // The clip ends on frame 7 and done is set only at frame 11. Unlike an exit time below 1,
         // this one stays met, so the switch comes in that very frame.
         c.addTransition("attack", "idle").exitTime(1).ifTrue("done");
       },
       {{11, set("done", true)}},
       "attack attack attack attack attack attack attack attack attack attack attack idle"},
      {"an any-state trigger interrupts, is used up and does not fire again",
       [](AnimatorController& c) {
         c.addTrigger("hit");
         c.addState("idle", loop1("idle"));
         c.addState("hurt", once1("hurt"));
         // Hurt is entered on frame 1 and gets that frame's time, so it reaches its end on frame 8
         // and returns to idle. A trigger still set by then would throw idle straight back into
         // hurt.
         c.addAnyStateTransition("hurt").trigger("hit");
         c.addTransition("hurt", "idle").exitTime(1);
       },
       {{1, trigger("hit")}},
       "idle hurt hurt hurt hurt hurt hurt hurt idle idle idle",
       [](Animator& a) { EXPECT_FALSE(a.getBool("hit")); }},
      {"an any-state transition does not re-enter its own target by default",
       [](AnimatorController& c) {
         c.addBool("hurting");
         c.addState("idle", loop1("idle"));
         c.addState("hurt", loop1("hurt"));
         // The bool stays true throughout, yet the clip runs on undisturbed: four frames give the
         // 0.5 that the check expects. A re-entry would set the time back.
         c.addAnyStateTransition("hurt").ifTrue("hurting");
       },
       {{0, set("hurting", true)}},
       "hurt hurt hurt hurt",
       [](Animator& a) { EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f); }},
      {"an any-state transition allowed to itself restarts its target",
       [](AnimatorController& c) {
         c.addBool("hurting");
         c.addState("idle", loop1("idle"));
         c.addState("hurt", loop1("hurt"));
         // The condition holds on every frame, so the clip restarts each time and never gets
         // further than one frame, 0.125.
         c.addAnyStateTransition("hurt").ifTrue("hurting").toSelf();
       },
       {{0, set("hurting", true)}},
       "hurt hurt hurt hurt",
       [](Animator& a) { EXPECT_FLOAT_EQ(a.normalizedTime(), 0.125f); }},
      {"integer conditions pick the boss's moves",
       [](AnimatorController& c) {
         c.addInteger("iin");
         for (const char* s : {"idle", "chase", "attackA", "attackB"}) c.addState(s, loop1(s));
         c.addAnyStateTransition("chase").equals("iin", 1);
         c.addAnyStateTransition("attackA").equals("iin", 3);
         // The last scripted value, 6, matches none of the three, so attackB simply goes on.
         c.addAnyStateTransition("attackB").equals("iin", 2);
       },
       {{0, setInt("iin", 1)}, {2, setInt("iin", 3)}, {4, setInt("iin", 2)}, {5, setInt("iin", 6)}},
       "chase chase attackA attackA attackB attackB attackB"},
      {"greater, less and not-equal compare integers and floats",
       [](AnimatorController& c) {
         c.addInteger("n", 5);
         c.addFloat("speed");
         for (const char* s : {"a", "b", "c", "d"}) c.addState(s, loop1(s));
         c.addTransition("a", "b").when("speed", eng::Cond::Greater, 0.5f);
         // Conditions chained on one transition must all hold. At frame 2 speed is 0.1 but n is
         // still 5, so b stays. Setting n to 7 at frame 3 opens this transition, and c's range of
         // above 6 and below 8 is met one frame later.
         c.addTransition("b", "c").when("speed", eng::Cond::Less, 0.25f).when("n", eng::Cond::NotEqual, 5);
         c.addTransition("c", "d").when("n", eng::Cond::Greater, 6).when("n", eng::Cond::Less, 8);
       },
       {{1, [](Animator& a) { a.setFloat("speed", 0.75f); }},
        {2, [](Animator& a) { a.setFloat("speed", 0.1f); }},
        {3, setInt("n", 7)}},
       "a b b c d"},
      {"any-state transitions come before the state's own",
       [](AnimatorController& c) {
         c.addBool("go");
         for (const char* s : {"idle", "run", "hurt"}) c.addState(s, loop1(s));
         c.addTransition("idle", "run").ifTrue("go");
         // Both transitions become ready on frame 1, and this one wins although it was added last.
         c.addAnyStateTransition("hurt").ifTrue("go");
       },
       {{1, set("go", true)}},
       "idle hurt hurt"},
      {"a state's own transitions are tried in the order they were added",
       [](AnimatorController& c) {
         c.addBool("go");
         for (const char* s : {"idle", "first", "second"}) c.addState(s, loop1(s));
         c.addTransition("idle", "first").ifTrue("go");
         // Ready at the same moment as the one above, so only the order of these two calls
         // decides.
         c.addTransition("idle", "second").ifTrue("go");
       },
       {{1, set("go", true)}},
       "idle first"},
      {"a trigger stays set until a transition that tests it fires",
       [](AnimatorController& c) {
         c.addTrigger("shoot");
         for (const char* s : {"idle", "ready", "fire"}) c.addState(s, loop1(s));
         // This transition does not test shoot, so firing it leaves the trigger set. Set before
         // frame 0, it waits through seven frames of idle and is used on frame 8, the first one
         // after ready is entered.
         c.addTransition("idle", "ready").exitTime(1);
         c.addTransition("ready", "fire").trigger("shoot");
       },
       {{0, trigger("shoot")}},
       "idle idle idle idle idle idle idle ready fire",
       [](Animator& a) { EXPECT_FALSE(a.getBool("shoot")); }},
      {"one transition a frame: a chain of ready transitions takes a frame each",
       [](AnimatorController& c) {
         for (const char* s : {"a", "b", "c"}) c.addState(s, loop1(s));
         // An exit time of 0 is met at once, so the first frame already ends in b. It does not run
         // on to c, although that transition is just as ready.
         c.addTransition("a", "b").exitTime(0);
         c.addTransition("b", "c").exitTime(0);
       },
       {},
       "b c c"},
      {"play enters a state at the next frame, at the time asked for",
       [](AnimatorController& c) {
         c.addState("idle", loop1("idle"));
         // Entered at 0.5 before frame 2, the clip gets frames 2 and 3 in full: 0.5 + 2/8 = 0.75.
         c.addState("run", loop1("run"));
       },
       {{2, [](Animator& a) { a.play("run", 0.5f); }}},
       "idle idle run run",
       [](Animator& a) { EXPECT_FLOAT_EQ(a.normalizedTime(), 0.75f); }},
      {"play of an unknown state changes nothing",
       [](AnimatorController& c) { c.addState("idle", loop1("idle")); },
       {{1, [](Animator& a) { a.play("nope"); }}},
       "idle idle idle"},
      {"the default state can be another than the first",
       [](AnimatorController& c) {
         c.addState("a", loop1("a"));
         c.addState("b", loop1("b"));
         c.setDefaultState("b");
       },
       {},
       "b b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto ctl = std::make_shared<AnimatorController>();
    c.build(*ctl);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(ctl->errors().empty()) << ctl->errors().front();
    auto& e = world.create(c.what);
    Animator& a = animate(e, ctl);
    std::istringstream want(c.want);
    std::string expected;
    for (int frame = 0; want >> expected; ++frame) {
      // The action has to come before step(), because the expected name is the state after the
      // frame that saw the change.
      if (auto it = c.script.find(frame); it != c.script.end()) it->second(a);
      step();
      EXPECT_EQ(a.currentStateName(), expected) << "after frame " << frame;
    }
    if (c.check) c.check(a);
    world.destroy(e);
    step();
  }
}

TEST_F(TransitionTest, TheRestOfTheFrameGoesToTheNewState) {
  auto a = std::make_shared<eng::AnimationClip>("a");
  // 0.95 lies between the two steps below, so this event is due in the same frame in which the
  // state is left.
  a->curve(eng::AnimProperty::PositionY, eng::AnimationCurve::constant(0, 1, 0)).event(0.95f, "endOfA");
  auto b = timeClip("b", false);
  b->event(0.1f, "startOfB");
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addState("a", a);
  ctl->addState("b", b);
  ctl->addTransition("a", "b").exitTime(1);
  auto& e = world.create("e");
  auto& ears = e.add<animtest::Ears>();
  Animator& anim = animate(e, ctl);
  step(1, 0.9f);
  // The two steps add up to 1.2 s. Clip "a" uses them up to 1.0 and the remaining 0.2 s goes to
  // "b" within the same frame.
  step(1, 0.3f);
  EXPECT_EQ(anim.currentStateName(), "b");
  EXPECT_NEAR(anim.normalizedTime(), 0.2f, 1e-5f);
  // Only "b" moves x, so this shows that its pose is written in the frame of the switch, not one
  // later.
  EXPECT_NEAR(e.transform().localPosition().x, 0.2f, 1e-5f);
  // Both events come from that single frame, in playing order: the end of the old clip before the
  // start of the new.
  EXPECT_EQ(ears.names(), "endOfA startOfB");
}

TEST_F(TransitionTest, ACrossFadeBlendsThePosesOverItsDuration) {
  auto left = std::make_shared<eng::AnimationClip>("left", true);
  // Constant poses of 0 and 10 make x a direct reading of the fade's weight.
  left->curve(eng::AnimProperty::PositionX, eng::AnimationCurve::constant(0, 1, 0));
  auto right = std::make_shared<eng::AnimationClip>("right", true);
  right->curve(eng::AnimProperty::PositionX, eng::AnimationCurve::constant(0, 1, 10));
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addBool("go");
  ctl->addState("left", left);
  ctl->addState("right", right);
  ctl->addTransition("left", "right").ifTrue("go").duration(0.5f);
  // No duration, so the way back is a switch within one frame.
  ctl->addTransition("right", "left").ifFalse("go");
  auto& e = world.create("e");
  Animator& a = animate(e, ctl);
  step();
  a.setBool("go", true);
  // Two of the fade's four frames give a weight of 0.5, so x is 5. Until the fade is complete, the
  // state being left still counts as the current one.
  step(2);
  EXPECT_TRUE(a.isInTransition());
  EXPECT_EQ(a.currentStateName(), "left");
  EXPECT_EQ(a.nextStateName(), "right");
  EXPECT_NEAR(e.transform().localPosition().x, 5.0f, 1e-4f);
  // No other transition while the fade runs, even one whose condition holds.
  a.setBool("go", false);
  step();
  EXPECT_TRUE(a.isInTransition());
  // The fourth frame completes the half second, and "right" alone sets the pose even though go is
  // already false.
  step();
  EXPECT_FALSE(a.isInTransition());
  EXPECT_NEAR(e.transform().localPosition().x, 10.0f, 1e-4f);
  step();
  EXPECT_EQ(a.currentStateName(), "left");  // the fade is over: go is false, so back at once
  EXPECT_NEAR(e.transform().localPosition().x, 0.0f, 1e-4f);
}

TEST_F(TransitionTest, PlayCutsACrossFade) {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addTrigger("t");
  for (const char* s : {"a", "b", "c"}) ctl->addState(s, loop1(s));
  // One second of fading, so after a single frame it is only an eighth done and play() really has
  // something to cut.
  ctl->addTransition("a", "b").trigger("t").duration(1);
  auto& e = world.create("e");
  Animator& a = animate(e, ctl);
  a.setTrigger("t");
  step();
  ASSERT_TRUE(a.isInTransition());
  // "c" is neither end of the fade, so reporting it shows that both were dropped.
  a.play("c");
  step();
  EXPECT_FALSE(a.isInTransition());
  EXPECT_EQ(a.currentStateName(), "c");
}

TEST_F(TransitionTest, BuildingMistakesAreKeptAndLoggedOnce) {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addBool("b");
  ctl->addInteger("n");
  ctl->addState("idle", loop1("idle"));
  ctl->addTransition("idle", "missing");
  ctl->addTransition("nowhere", "idle");
  // Three mistakes in one chain: Greater on a bool, ifTrue on an integer and ifTrue on an unknown
  // parameter.
  ctl->addAnyStateTransition("idle").when("b", eng::Cond::Greater, 1).ifTrue("n").ifTrue("ghost");
  ctl->addState("idle", loop1("again"));
  ctl->setDefaultState("ghost");
  // The other four are the unknown target, the unknown source, the second "idle" and the unknown
  // default state.
  EXPECT_EQ(ctl->errors().size(), 7u);
  auto& e = world.create("e");
  Animator& a = animate(e, ctl);
  step(3);
  // The mistakes do not stop the controller: the first "idle" is still there and still the
  // default.
  EXPECT_EQ(a.currentStateName(), "idle");
  int lines = 0;
  // Each match adds 1. Filtering by the prefix keeps other log lines out, and three frames without
  // a repeat show that the mistakes are logged once, not per frame.
  for (auto& l : world.log().recent()) lines += l.message.find("controller:") != std::string::npos;
  EXPECT_EQ(lines, 7);
}

TEST_F(TransitionTest, ParametersByNameAndIndexWithWrongNamesAndTypesIgnored) {
  auto ctl = std::make_shared<AnimatorController>();
  // The add calls return the parameter's index, which the setters accept in place of the name.
  int idle = ctl->addBool("idle", true);
  ctl->addInteger("num", 4);
  ctl->addFloat("f", 0.5f);
  ctl->addTrigger("t");
  ctl->addState("s", loop1("s"));
  auto& e = world.create("e");
  Animator& a = animate(e, ctl);
  // Defaults are readable before the first frame.
  EXPECT_TRUE(a.getBool("idle"));
  EXPECT_EQ(a.getInteger("num"), 4);
  EXPECT_FLOAT_EQ(a.getFloat("f"), 0.5f);
  // Set by index and read back by name below, so both must lead to the same parameter.
  a.setBool(idle, false);
  a.setInteger("num", 48);
  a.setFloat("f", 2.0f);
  a.setTrigger("t");
  EXPECT_FALSE(a.getBool("idle"));
  EXPECT_EQ(a.getInteger("num"), 48);
  EXPECT_FLOAT_EQ(a.getFloat("f"), 2.0f);
  // A trigger has no getter of its own here and is read as a bool.
  EXPECT_TRUE(a.getBool("t"));
  a.resetTrigger("t");
  EXPECT_FALSE(a.getBool("t"));
  world.log().clearRecent();
  for (int i = 0; i < 3; ++i) {
    a.setInteger("idle", 1);  // a bool
    a.setBool("missing", true);
    a.setBool(99, true);
  }
  // Still the false set by index above: the integer 1 written to it was ignored, not converted.
  EXPECT_FALSE(a.getBool("idle"));
  // Reading an unknown name gives 0 instead of failing.
  EXPECT_EQ(a.getInteger("missing"), 0);
  EXPECT_EQ(world.log().recent().size(), 2u);  // one line per mistake, not per call
}

TEST_F(TransitionTest, AnAnimatorWithoutControllerOrStatesDoesNothing) {
  auto& e = world.create("e");
  // This one has no controller at all; the other gets one without any states.
  auto& none = e.add<Animator>();
  auto& empty = world.create("f").add<Animator>();
  empty.controller = std::make_shared<AnimatorController>();
  // Called before the first frame and without a controller, where there is neither a state nor a
  // parameter to find.
  none.play("x");
  none.setBool("x", true);
  step(2);
  EXPECT_EQ(none.currentStateName(), "");
  EXPECT_EQ(empty.currentStateName(), "");
  EXPECT_EQ(empty.normalizedTime(), 0.0f);
}

}  // namespace
