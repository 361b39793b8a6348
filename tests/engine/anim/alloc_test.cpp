// A steady frame of animation touches no heap: counted by replacing the global allocator in this program.
#include "support/alloc_counter.h"

#include "anim_fixture.h"
#include "engine/anim/skeleton.h"

namespace {

using animtest::AnimTest;
using animtest::Ears;
using animtest::Paint;
using eng::AnimationCurve;
using eng::AnimProperty;

// Runs forty entities, each with an animator and a looping skeletal animation, and counts heap
// allocations over 120 frames. The 60 frames before that are a warm-up through the walk and hit
// states and their fades, so that storage grown on first use is not counted. Only what happens
// inside the counting callback is measured.
class AllocationTest : public AnimTest {};

TEST_F(AllocationTest, SteadyFramesOfAnimatorsAndSkeletonsAllocateNothing) {
  auto walk = std::make_shared<eng::AnimationClip>("walk", true);
  walk->curve(AnimProperty::PositionY, AnimationCurve::easeInOut(0, 0, 0.5f, 0.1f), "body")
      .curve(AnimProperty::ColorA, AnimationCurve::linear(0, 1, 0.5f, 0.5f), "body")
      .materialFloat("_int", AnimationCurve::linear(0, 0, 0.5f, 1), "body")
      .event(0.25f, "step", 1.0f);
  auto hit = std::make_shared<eng::AnimationClip>("hit");
  hit->curve(AnimProperty::ScaleX, AnimationCurve::easeInOut(0, 1, 0.2f, 1.2f), "body");
  auto ctl = std::make_shared<eng::AnimatorController>();
  ctl->addTrigger("hit");
  ctl->addState("walk", walk);
  ctl->addState("hit", hit);
  ctl->addAnyStateTransition("hit").trigger("hit").duration(0.05f);
  ctl->addTransition("hit", "walk").exitTime(1).duration(0.05f);

  auto data = std::make_shared<eng::SkeletonData>();
  auto spin = std::make_shared<eng::AnimationClip>("spin", true);
  spin->tween("body", AnimProperty::RotationZ, 0, 360, 0, 1, eng::Ease::Linear);
  data->add(spin);

  std::vector<eng::Animator*> animators;
  for (int i = 0; i < 40; ++i) {
    auto& e = world.create("monster");
    // Ears stores each event it hears; without this reserve, growth of the vector could itself
    // show up in the count.
    e.add<Ears>().heard.reserve(1000);
    world.create("body", &e).add<Paint>().material.setFloat("_int", 0);
    auto& a = e.add<eng::Animator>();
    a.controller = ctl;
    animators.push_back(&a);
    auto& s = e.add<eng::SkeletonAnimation>();
    s.skeleton = data;
    s.setAnimation(0, "spin", true);
  }
  step(30, 1.0f / 60);  // every state and fade has been entered once
  // The 0.2 s hit and its two 0.05 s fades fit in the next 30 frames, half a second, so the way
  // back to walk is warmed up too.
  for (auto* a : animators) a->setTrigger("hit");
  step(30, 1.0f / 60);

  EXPECT_EQ(test::alloc::countedDuring([&] {
              for (int f = 0; f < 120; ++f) {
                // Hits at frames 0, 40 and 80 put fades inside the measured span.
                if (f % 40 == 0)
                  for (auto* a : animators) a->setTrigger("hit");
                world.step(1.0f / 60);
              }
            }),
            0);
}

}  // namespace
