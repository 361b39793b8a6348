// Animation events: which fire, how often, in what order, and to whom.
#include <vector>

#include "anim_fixture.h"

namespace {

using animtest::AnimTest;
using animtest::Ears;
using eng::Animator;
using eng::AnimatorController;

// Plays clips on entities that carry Ears components and compares the names they record with the
// events expected. Frame lengths are chosen so that events fall inside a frame, on its edge, or on
// the loop point. Later tests let the handler act on the animator in the middle of a frame, by
// playing a state, turning the entity off or swapping the controller, and check that the old
// clip's remaining events stay silent. The Ears pointers are borrowed from the entity and end with
// it.
class EventTest : public AnimTest {
 protected:
  // An entity playing one clip in one state, with an ear for its events.
  Animator& playAlone(std::shared_ptr<eng::AnimationClip> clip, Ears*& ears) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->addState("s", std::move(clip));
    auto& e = world.create("e");
    ears = &e.add<Ears>();
    return animate(e, ctl);
  }
};

// An event at the end of a clip belongs to the pass that reaches it, one at time 0 to the pass
// that starts there. Frames of 0.75, 0.5 and 0.5 s on a 1 s loop therefore give "s", then "late"
// and "s" as the second frame crosses 1.0, then nothing, because the third stops at 1.75, short of
// 1.9.
TEST_F(EventTest, EachEventFiresOncePerPass) {
  struct Ev {
    float time;
    const char* name;
  };
  struct Case {
    const char* what;
    bool loop;
    float length;
    std::vector<Ev> events;
    std::vector<float> frames;
    const char* want;
  };
  // Sixteen eighths add up to exactly 2.0, so a 1 s loop ends the run precisely on its second loop
  // point.
  const std::vector<float> sixteenEighths(16, 0.125f);
  const Case cases[] = {
      {"small steps through two loops", true, 1, {{0, "start"}, {0.5f, "mid"}}, sixteenEighths,
       "start mid start mid"},
      {"an event on the loop point fires once per pass", true, 1, {{1, "end"}}, sixteenEighths, "end end"},
      {"one big frame passes several loops, in order", true, 1, {{0.25f, "a"}, {0.75f, "b"}}, {2.5f},
       "a b a b a"},
      {"one frame steps over several events of a one-shot clip", false, 1,
       {{0.1f, "x"}, {0.2f, "y"}, {0.3f, "z"}}, {0.5f, 0.5f, 0.5f}, "x y z"},
      {"an event on a frame boundary fires once", false, 1, {{0.5f, "h"}}, {0.25f, 0.25f, 0.25f, 0.25f}, "h"},
      {"an event at time 0 fires on the first frame", false, 1, {{0, "go"}}, {0.1f, 0.1f}, "go"},
      {"nothing fires after a one-shot clip has ended", false, 1, {{0.9f, "n"}}, {0.95f, 5, 5}, "n"},
      {"an event at the end of a one-shot clip fires when the end is reached", false, 1, {{1, "end"}},
       {0.5f, 0.5f, 0.5f}, "end"},
      {"a loop stepped exactly onto its end fires the start event with the next frame", true, 1,
       {{0, "s"}}, {1.0f}, "s"},
      {"a frame crossing the loop point fires the events at the start of the new pass", true, 1,
       {{0, "s"}, {0.9f, "late"}}, {0.75f, 0.5f, 0.5f}, "s late s"},
      {"events of equal time fire in the order added", false, 1, {{0.5f, "p"}, {0.5f, "q"}}, {1}, "p q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = std::make_shared<eng::AnimationClip>("clip", c.loop);
    // Without a set length, a clip whose last event is at 0.75 would loop there instead of at 1.
    clip->setLength(c.length);
    for (const Ev& e : c.events) clip->event(e.time, e.name);
    Ears* ears = nullptr;
    Animator& a = playAlone(clip, ears);
    for (float dt : c.frames) step(1, dt);
    EXPECT_EQ(ears->names(), c.want);
    // The row's entity goes before the next row makes its own; `a` and `ears` must not be used
    // after this.
    world.destroy(a.entity());
    step();
  }
}

TEST_F(EventTest, EveryComponentOfTheEntityHearsTheNameAndFloat) {
  auto clip = std::make_shared<eng::AnimationClip>("boss", false);
  clip->event(0.1f, "s04", 2.5f).event(0.2f, "skillend");
  Ears* first = nullptr;
  Animator& a = playAlone(clip, first);
  auto& second = a.entity().add<Ears>();
  auto& child = world.create("child", &a.entity()).add<Ears>();
  // One frame runs past both events, and past the clip's end at 0.2 s, and still delivers each of
  // them in order.
  step(1, 0.5f);
  ASSERT_EQ(first->heard.size(), 2u);
  EXPECT_EQ(first->heard[0].first, "s04");
  EXPECT_FLOAT_EQ(first->heard[0].second, 2.5f);
  // Ears returns true from message(), yet the second one hears the events too: handling an event
  // does not stop it from reaching the others.
  EXPECT_EQ(second.names(), "s04 skillend");
  EXPECT_TRUE(child.heard.empty());  // children are not the animated entity
}

TEST_F(EventTest, AnEventNobodyHandlesIsLoggedOnce) {
  auto clip = std::make_shared<eng::AnimationClip>("c", true);
  clip->setLength(0.5f).event(0.25f, "nobody");
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addState("s", clip);
  animate(world.create("lonely"), ctl);
  world.log().clearRecent();
  // 2.5 s of a 0.5 s loop is five passes, so the event goes unheard five times for one line in the
  // log.
  step(20);
  int lines = 0;
  for (auto& l : world.log().recent()) lines += l.message.find("\"nobody\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(EventTest, AHandlerThatPlaysAnotherStateStopsTheRestOfTheFrame) {
  auto clip = std::make_shared<eng::AnimationClip>("c");
  clip->setLength(1).event(0.1f, "switch").event(0.2f, "late");
  auto ctl = std::make_shared<AnimatorController>();
  ctl->addState("s", clip);
  ctl->addState("other", animtest::timeClip("other", true));
  auto& e = world.create("e");
  auto& ears = e.add<Ears>();
  Animator& a = animate(e, ctl);
  ears.on = [&a](std::string_view n, float) {
    if (n == "switch") a.play("other");
  };
  // Both events lie within this frame, so only the handler's play() can keep "late" from firing.
  step(1, 0.5f);
  EXPECT_EQ(ears.names(), "switch");
  step();
  EXPECT_EQ(a.currentStateName(), "other");
  EXPECT_EQ(ears.names(), "switch");
}

TEST_F(EventTest, AHandlerThatTurnsTheEntityOffStopsItsAnimator) {
  auto clip = std::make_shared<eng::AnimationClip>("c");
  clip->setLength(1).event(0.1f, "hide").event(0.2f, "late");
  Ears* ears = nullptr;
  Animator& a = playAlone(clip, ears);
  ears->on = [&a](std::string_view, float) { a.entity().setActive(false); };
  step(1, 0.5f);
  EXPECT_EQ(ears->names(), "hide");
  // Turning the entity off takes its animator out of the service at once, while that animator is
  // still in the middle of its frame.
  EXPECT_EQ(world.findService<eng::AnimationService>()->count(), 0u);
}

// Events are capped per advance but clip time is not: 1000 s over a 0.25 s clip still reads as
// 4000 passes.
TEST_F(EventTest, ALongStallFiresABoundedNumberOfPassesAndKeepsTime) {
  auto clip = std::make_shared<eng::AnimationClip>("tick", true);
  clip->setLength(0.25f).event(0.125f, "t");
  Ears* ears = nullptr;
  Animator& a = playAlone(clip, ears);
  step(1, 1000.0f);  // 4,000 passes
  EXPECT_GE(ears->heard.size(), static_cast<std::size_t>(eng::kMaxEventPassesPerAdvance));
  // The bound leaves room for one event beyond the cap.
  EXPECT_LE(ears->heard.size(), static_cast<std::size_t>(eng::kMaxEventPassesPerAdvance) + 1);
  EXPECT_NEAR(a.normalizedTime(), 4000.0f, 1e-3f);
  ears->heard.clear();
  step(1, 0.25f);
  EXPECT_EQ(ears->names(), "t");  // and goes on normally
}

}  // namespace

namespace {

// The handler drops the last outside owner of a clip whose events are being fired at that moment.
// The rest of the frame must get by without reading the released clip or firing its second event.
TEST_F(EventTest, AHandlerThatSwapsTheControllerEndsTheOldOneSafely) {
  Ears* ears = nullptr;
  auto clip = std::make_shared<eng::AnimationClip>("old");
  clip->setLength(1).event(0.1f, "swap").event(0.2f, "late");
  Animator* a = nullptr;
  {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->addState("s", clip);
    auto& e = world.create("e");
    ears = &e.add<Ears>();
    a = &animate(e, ctl);
  }
  clip.reset();  // the animator's controller is now the only owner of the clip being played
  ears->on = [a](std::string_view n, float) {
    if (n != "swap") return;
    auto next = std::make_shared<AnimatorController>();
    next->addState("new", animtest::timeClip("new", true));
    a->controller = next;
    EXPECT_EQ(a->currentStateName(), "new");  // the old controller is let go here
  };
  step(1, 0.5f);
  EXPECT_EQ(ears->names(), "swap");
  step(2);
  EXPECT_EQ(a->currentStateName(), "new");
  // Two frames of 0.125 s on a 1 s clip: the new state starts from 0 and gets nothing of the 0.5 s
  // frame in which the swap happened.
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
}

}  // namespace
