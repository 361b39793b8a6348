// Curves: values at keys, between keys and outside them; presets; editing keys; clip building.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/clip.h"
#include "engine/anim/curve.h"

namespace {

using eng::AnimationCurve;
using eng::Ease;
using eng::Keyframe;
using eng::WrapMode;

// Compares curve values with numbers worked out by hand, then checks how keys are edited and how a
// clip gathers curves, tweens and events. The evaluation tests walk tables of cases and name the
// failing row. The clip tests go through find(), which looks up a curve by path and property, and
// then evaluate it. This helper takes its curve by value, so the shared ramp keeps its own wrap
// modes from row to row.
AnimationCurve withWrap(AnimationCurve c, WrapMode pre, WrapMode post) {
  c.preWrap = pre;
  c.postWrap = post;
  return c;
}

TEST(CurveTest, ValuesAtKeysBetweenAndOutside) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve ramp = AnimationCurve::linear(0, 0, 1, 10);
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time, want;
  };
  // The rows with tangents follow the cubic Hermite form. For the smooth step, time 0.5 of 2 gives
  // s = 0.25, and 3s² - 2s³ = 0.15625, times the rise of 4, is 0.625. With a leaving tangent of 4
  // over one second, the term s³ - 2s² + s = 0.140625 adds 0.5625 to 0.15625, giving 0.71875. For
  // the wraps, ping-pong at 1.25 mirrors to 0.75, while a loop at -0.25 moves up one span to 0.75.
  const Case cases[] = {
      {"linear at its first key", ramp, 0.0f, 0.0f},
      {"linear at its last key", ramp, 1.0f, 10.0f},
      {"linear between", ramp, 0.25f, 2.5f},
      {"clamped before", ramp, -3.0f, 0.0f},
      {"clamped after", ramp, 7.0f, 10.0f},
      {"looped after", withWrap(ramp, WrapMode::Clamp, WrapMode::Loop), 2.25f, 2.5f},
      {"looped before", withWrap(ramp, WrapMode::Loop, WrapMode::Clamp), -0.25f, 7.5f},
      {"ping-pong going back", withWrap(ramp, WrapMode::Clamp, WrapMode::PingPong), 1.25f, 7.5f},
      {"ping-pong going forward again", withWrap(ramp, WrapMode::Clamp, WrapMode::PingPong), 2.25f, 2.5f},
      {"ping-pong before the start", withWrap(ramp, WrapMode::PingPong, WrapMode::Clamp), -0.25f, 2.5f},
      {"ease in-out is symmetric at the middle", AnimationCurve::easeInOut(0, 0, 2, 10), 1.0f, 5.0f},
      {"ease in-out starts slowly", AnimationCurve::easeInOut(0, 0, 1, 10), 0.25f, 1.5625f},
      {"ease in is s squared", AnimationCurve::tween(Ease::In, 0, 0, 1, 10), 0.5f, 2.5f},
      {"ease out is 1 - (1 - s) squared", AnimationCurve::tween(Ease::Out, 0, 0, 1, 10), 0.5f, 7.5f},
      {"constant tween holds its start", AnimationCurve::tween(Ease::Constant, 0, 2, 1, 8), 0.999f, 2.0f},
      {"constant tween jumps at its end", AnimationCurve::tween(Ease::Constant, 0, 2, 1, 8), 1.0f, 8.0f},
      {"constant everywhere", AnimationCurve::constant(3.5f), -100.0f, 3.5f},
      {"constant over a range", AnimationCurve::constant(0, 2, -1.0f), 1.3f, -1.0f},
      {"no keys", AnimationCurve{}, 1.0f, 0.0f},
      {"one key", AnimationCurve{Keyframe{4, 9, 0, 0}}, -2.0f, 9.0f},
      {"tangents of the straight line give the line", AnimationCurve{{0, 0, 0, 1}, {1, 1, 1, 0}}, 0.3f, 0.3f},
      {"flat tangents give a smooth step", AnimationCurve{{0, 0, 0, 0}, {2, 4, 0, 0}}, 0.5f, 0.625f},
      {"a steep leaving tangent rises fast", AnimationCurve{{0, 0, 0, 4}, {1, 1, 0, 0}}, 0.25f, 0.71875f},
      {"a stepped key holds", AnimationCurve{{0, 1, 0, eng::kSteppedTangent}, {1, 5, 0, 0}}, 0.5f, 1.0f},
      {"NaN gives the first key", ramp, std::nanf(""), 0.0f},
      {"infinity gives the last key", withWrap(ramp, WrapMode::Loop, WrapMode::Loop), inf, 10.0f},
      {"minus infinity gives the first key", ramp, -inf, 0.0f},
      {"keys at one time only: no span to wrap", withWrap(AnimationCurve{{1, 3, 0, 0}, {1, 3, 0, 0}},
                                                          WrapMode::Loop, WrapMode::Loop), 5.0f, 3.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.evaluate(c.time), c.want, 1e-5f) << c.what;
}

// The key counts run from 3 to 40 and the times fall in first, middle and last segments, so a
// search that is off by one key shows. With 40 keys, time 38.5 lies halfway between 1444 and 1521,
// hence 1482.5.
TEST(CurveTest, CurvesOfManyKeysFindTheSegmentAroundTheTime) {
  // Keys at 0, 1, 2, ... with value t squared and straight tangents: between two keys the line joins them.
  auto squares = [](int keys) {
    AnimationCurve c;
    for (int i = 0; i < keys; ++i) c.addKey(float(i), float(i * i));
    // Tangents are set after the last key is in, since each slope depends on the neighbouring
    // keys.
    c.setLinearTangents();
    return c;
  };
  struct Case {
    int keys;
    float time, want;
  };
  const Case cases[] = {{3, 0.5f, 0.5f},   {3, 1.5f, 2.5f},    {5, 3.5f, 12.5f},  {8, 6.5f, 42.5f},
                        {9, 7.5f, 56.5f},  {9, 0.25f, 0.25f},  {12, 10.5f, 110.5f}, {12, 4.5f, 20.5f},
                        {12, 1.0f, 1.0f},  {40, 38.5f, 1482.5f}};
  // The tolerance is wider than in the test above because values near 1482 are only about 0.0001
  // apart in float.
  for (const Case& c : cases)
    EXPECT_NEAR(squares(c.keys).evaluate(c.time), c.want, 1e-3f) << c.keys << " keys at " << c.time;
}

TEST(CurveTest, KeysStayInTimeOrderAndATimeHoldsOneKey) {
  AnimationCurve c;
  c.addKey(2, 20);
  c.addKey(0, 0);
  c.addKey(1, 10);
  // The returned number is the index of the key in time order, not the order of adding: the key at
  // time 1 sits between those at 0 and 2.
  EXPECT_EQ(c.addKey(1, 15), 1u);  // replaces the key at 1
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c.keys()[0].time, 0);
  EXPECT_EQ(c.keys()[1].value, 15);
  EXPECT_EQ(c.keys()[2].time, 2);
  EXPECT_EQ(c.startTime(), 0);
  EXPECT_EQ(c.endTime(), 2);
  // Removal goes by index; here index 1 happens to be the key at time 1, so the keys at 0 and 2
  // remain.
  c.removeKey(1);
  c.removeKey(9);  // out of range: nothing
  EXPECT_EQ(c.size(), 2u);
  c.setKey(0, 5, 0, 0);
  // A time before the first key clamps to it, so this reads back the value just set.
  EXPECT_EQ(c.evaluate(-1), 5);
}

TEST(CurveTest, TangentHelpersPassThroughEveryKey) {
  AnimationCurve c;
  c.addKey(0, 0);
  c.addKey(1, 2);
  c.addKey(3, 0);
  c.setLinearTangents();
  EXPECT_NEAR(c.evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(c.evaluate(2.0f), 1.0f, 1e-5f);
  // Only the shape between keys may change here. The middle key has slopes 2 and -1 beside it,
  // whose mean is 0.5; the flat tangent expected below comes from the line between its neighbours,
  // both at 0.
  c.setSmoothTangents();
  for (const Keyframe& k : c.keys()) EXPECT_NEAR(c.evaluate(k.time), k.value, 1e-5f);
  // The middle key is a peak between equal neighbours: a flat tangent there.
  EXPECT_NEAR(c.keys()[1].outTangent, 0.0f, 1e-6f);
  EXPECT_GT(c.evaluate(0.9f), c.evaluate(0.5f));
}

// Until a length is set, it is the later of the last curve key and the last event, and it grows as
// either is added: 0.5 from the curve, then 0.8 from the event.
TEST(ClipTest, LengthComesFromKeysAndEventsUnlessFixed) {
  eng::AnimationClip clip("c");
  EXPECT_EQ(clip.length(), 0.0f);
  clip.curve(eng::AnimProperty::PositionX, AnimationCurve::linear(0, 0, 0.5f, 1));
  EXPECT_EQ(clip.length(), 0.5f);
  clip.event(0.8f, "late");
  EXPECT_EQ(clip.length(), 0.8f);
  clip.event(-1.0f, "early");  // before the start: at the start
  EXPECT_EQ(clip.events().front().time, 0.0f);
  // A set length replaces the computed 0.8 and may lie beyond the last key, which leaves a hold at
  // the end.
  clip.setLength(2.0f);
  EXPECT_EQ(clip.length(), 2.0f);
}

TEST(ClipTest, EventsAreKeptInTimeOrder) {
  eng::AnimationClip clip("c");
  clip.event(0.5f, "b").event(0.1f, "a").event(0.5f, "c").event(0.9f, "d");
  std::string order;
  for (auto& e : clip.events()) order += e.name;
  EXPECT_EQ(order, "abcd");  // equal times keep the order they were added in
}

TEST(ClipTest, TweensInARowMakeOneCurve) {
  using eng::AnimProperty;
  eng::AnimationClip clip("wave");
  clip.tween("arm", AnimProperty::RotationZ, 0, 90, 0, 1, Ease::Linear)
      .tween("arm", AnimProperty::RotationZ, 90, 0, 1, 1, Ease::Linear)
      .tween("head", AnimProperty::ScaleY, 1, 2, 0.5f, 0.5f, Ease::Out);
  // Tweens are grouped by path and property: the two on the arm share a curve, the head gets its
  // own.
  ASSERT_EQ(clip.curves().size(), 2u);
  const AnimationCurve* arm = clip.find({"arm", AnimProperty::RotationZ, {}});
  ASSERT_NE(arm, nullptr);
  // Two tweens have four ends, but those meeting at time 1 merge into one key.
  EXPECT_EQ(arm->size(), 3u);
  EXPECT_NEAR(arm->evaluate(0.5f), 45.0f, 1e-4f);
  EXPECT_NEAR(arm->evaluate(1.0f), 90.0f, 1e-4f);
  EXPECT_NEAR(arm->evaluate(1.5f), 45.0f, 1e-4f);  // the second tween's slope, not the first's
  const AnimationCurve* head = clip.find({"head", AnimProperty::ScaleY, {}});
  ASSERT_NE(head, nullptr);
  EXPECT_NEAR(head->evaluate(0.25f), 1.0f, 1e-5f);  // before the tween starts
  // Halfway through the tween, ease out gives 1 - 0.5² = 0.75 of the way from 1 to 2.
  EXPECT_NEAR(head->evaluate(0.75f), 1.75f, 1e-5f);
  // The arm's second tween starts at 1 and lasts 1, so it ends last.
  EXPECT_EQ(clip.length(), 2.0f);
  EXPECT_EQ(clip.find({"leg", AnimProperty::RotationZ, {}}), nullptr);
}

TEST(ClipTest, AColourTweenMovesAllFourChannels) {
  using eng::AnimProperty;
  eng::AnimationClip clip("flash");
  // Red goes from 1 to 1 and still gets a curve, so the lookup below must succeed for it as well.
  clip.tweenColor("body", eng::Color{1, 1, 1, 1}, eng::Color{1, 0, 0.5f, 0}, 0, 1, Ease::Linear);
  const AnimProperty channels[] = {AnimProperty::ColorR, AnimProperty::ColorG, AnimProperty::ColorB,
                                   AnimProperty::ColorA};
  const float wantAtHalf[] = {1, 0.5f, 0.75f, 0.5f};
  for (int i = 0; i < 4; ++i) {
    const AnimationCurve* c = clip.find({"body", channels[i], {}});
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->evaluate(0.5f), wantAtHalf[i], 1e-5f) << eng::toString(channels[i]);
  }
}

}  // namespace
