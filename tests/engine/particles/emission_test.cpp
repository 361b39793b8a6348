// Emission, cycles, play and stop, lifetimes, and the over-lifetime modules.
#include <cmath>

#include "particle_fixture.h"

namespace {

using eng::Burst;
using eng::ParticleSystem;
using eng::Vec2;
using eng::Vec3;

// Runs particle systems in a headless world, frame by frame, and checks how many particles live,
// where they are and what gets drawn. Tests take a system from the fixture's emitter(), which
// starts with zero rate, no shape, a lifetime of 5 and a speed of 5. Settings go in before the
// first frames() call, because a system plays on awake by default and would otherwise run its
// first frame without them. Time is counted at 60 frames a second, so frame counts stand for
// seconds throughout. The parameterised suites keep their cases in tables of plain structs, while
// the last part records draw calls through a stand-alone render context.
class EmissionTest : public test::ParticleTest {};

// Each setup is a lambda without captures, so it converts to a plain function pointer and can
// change only the system it is handed. With the default tolerance of 0 the count must match
// exactly.
struct CountCase {
  const char* name;
  void (*setup)(ParticleSystem&);
  float seconds;
  std::size_t expected;
  float tolerance = 0;  // a steady rate may land one particle either side of the exact count
};

class EmissionCounts : public test::ParticleTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(EmissionCounts, ParticlesAliveAfterAWhile) {
  auto& ps = emitter("fx");
  // Outlasts the longest case, 3 s, so nothing dies and the living count equals the number
  // emitted. It is set before setup() so that a case could still override it.
  ps.main.startLifetime = 100;
  GetParam().setup(ps);
  // Rounds instead of truncating, so a product that lands just under a whole number does not lose
  // a frame: 2.5 s gives 150 frames.
  frames(static_cast<int>(std::lround(GetParam().seconds * 60)));
  EXPECT_NEAR(static_cast<float>(ps.particleCount()), static_cast<float>(GetParam().expected),
              GetParam().tolerance);
}

// A burst's values are its time, count, repeats, spacing and probability. Burst{0.1f, 4, 3, 0.1f}
// fires at 0.1, 0.2 and 0.3 s, so 3 * 4 = 12 particles are alive at 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmissionCounts,
    ::testing::Values(
        CountCase{"RateTenPerSecond", [](ParticleSystem& p) { p.emission.rateOverTime = 10; }, 1.0f, 10, 1},
        CountCase{"BurstAtStart", [](ParticleSystem& p) { p.emission.bursts = {Burst{0, 7}}; }, 0.1f, 7},
        CountCase{"BurstThreeTimes",
                  [](ParticleSystem& p) { p.emission.bursts = {Burst{0.1f, 4, 3, 0.1f}}; }, 0.5f, 12},
        CountCase{"BurstEveryLoop",
                  [](ParticleSystem& p) {
                    // The cycle starts again at 1 and 2 s, and the burst fires at the start of
                    // each: three bursts of 5 within 2.5 s make 15.
                    p.main.duration = 1;
                    p.emission.bursts = {Burst{0, 5}};
                  },
                  2.5f, 15},
        CountCase{"OneCycleOnly",
                  [](ParticleSystem& p) {
                    p.main.duration = 1;
                    // Emission ends with the single 1 s cycle, so 20 a second gives 20 and the
                    // remaining 2 s add nothing.
                    p.main.looping = false;
                    p.emission.rateOverTime = 20;
                  },
                  3.0f, 20, 1},
        CountCase{"StartDelay",
                  [](ParticleSystem& p) {
                    // The run ends at 0.4 s, inside the delay, so even a burst at time 0 has not
                    // fired: burst times count from the end of the delay.
                    p.main.startDelay = 0.5f;
                    p.emission.bursts = {Burst{0, 3}};
                  },
                  0.4f, 0},
        CountCase{"PoolCap",
                  [](ParticleSystem& p) {
                    // A burst larger than the pool is cut to what fits, 8 of the 50.
                    p.main.maxParticles = 8;
                    p.emission.bursts = {Burst{0, 50}};
                  },
                  0.2f, 8},
        CountCase{"EmissionOff",
                  [](ParticleSystem& p) {
                    // Switching the module off outranks both sources, so a rate and a burst are
                    // set to show that neither gets through.
                    p.emission.enabled = false;
                    p.emission.rateOverTime = 50;
                    p.emission.bursts = {Burst{0, 5}};
                  },
                  1.0f, 0},
        CountCase{"NotPlayingOnAwake",
                  [](ParticleSystem& p) {
                    // Nothing calls play() here, so the rate must stay without effect for the
                    // whole second.
                    p.main.playOnAwake = false;
                    p.emission.rateOverTime = 50;
                  },
                  1.0f, 0},
        CountCase{"NeverBurstProbabilityZero",
                  [](ParticleSystem& p) {
                    // The last value is the probability; at 0 the burst's roll must fail each
                    // time, including at the boundary.
                    p.emission.bursts = {Burst{0, 5, 1, 0.01f, 0.0f}};
                  },
                  1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmissionTest, ParticlesDieAtTheEndOfTheirLifetime) {
  auto& ps = emitter("fx");
  ps.main.startLifetime = 0.5f;
  ps.emission.bursts = {Burst{0, 4}};
  // 25 frames are 0.42 s, short of the 0.5 s lifetime; ten more reach 0.58 s, past it. The margins
  // keep the test clear of the exact frame of death.
  frames(25);
  EXPECT_EQ(ps.particleCount(), 4u);
  frames(10);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_TRUE(ps.isPlaying()) << "a looping system plays on without particles";
}

TEST_F(EmissionTest, ACycleThatDoesNotLoopEndsWhenItsLastParticleDies) {
  auto& ps = emitter("fx");
  ps.main.duration = 0.5f;
  ps.main.looping = false;
  ps.main.startLifetime = 1.0f;
  ps.emission.bursts = {Burst{0, 2}};
  // 0.75 s lies between the end of the 0.5 s cycle and the 1 s lifetime, the only stretch where
  // isEmitting() and isPlaying() differ. By 1.25 s the burst is dead and both are false.
  frames(45);  // the cycle is over, the particles still fly
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  frames(30);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(EmissionTest, StopKeepsTheParticlesUnlessAskedToClear) {
  auto& ps = emitter("fx");
  ps.emission.rateOverTime = 60;
  frames(30);
  // With a lifetime of 5 s none of these die during the next 30 frames, so the count can be
  // compared exactly.
  std::size_t n = ps.particleCount();
  ps.stop();
  // An explicit stop() ends playing at once, even with particles in flight, unlike a cycle that
  // runs out by itself.
  EXPECT_FALSE(ps.isPlaying());
  frames(30);
  EXPECT_EQ(ps.particleCount(), n) << "no new ones, the old ones live on";
  // Clearing happens inside the call, with no frame needed, and works on a system that is already
  // stopped.
  ps.stop(eng::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0u);
  ps.play();
  EXPECT_TRUE(ps.isPlaying());
  frames(30);
  EXPECT_NEAR(static_cast<float>(ps.particleCount()), 30.0f, 1.0f);
}

TEST_F(EmissionTest, DurationChangesOnlyWhileStopped) {
  auto& ps = emitter("skill");
  ps.main.duration = 3;
  // Gets the system playing; before that, setDuration() would have no running cycle to protect.
  frames(1);
  // A refused change returns false, leaves the old duration in place and writes a line to the log.
  EXPECT_FALSE(ps.setDuration(2));
  EXPECT_EQ(ps.duration(), 3.0f);
  EXPECT_TRUE(world.log().contains("only while stopped"));
  ps.stop();
  EXPECT_TRUE(ps.setDuration(2));
  EXPECT_EQ(ps.duration(), 2.0f);
}

TEST_F(EmissionTest, StopShortenAndPlayChangesTheCycle) {
  // The cooldown rule: stop, shorten the cycle by a second, start again.
  auto& ps = emitter("skill");
  ps.main.duration = 3;
  // Keeps the particle from before the stop alive to the end, so it is counted with the three
  // later ones.
  ps.main.startLifetime = 100;
  ps.emission.bursts = {Burst{0, 1}};
  frames(1);
  ps.stop();
  // An assertion, since the count below means nothing if the cycle is still 3 s long.
  ASSERT_TRUE(ps.setDuration(ps.duration() - 1));
  ps.play();
  // One frame short of 6 s, because a fourth burst of the 2 s cycle would be due there.
  frames(6 * 60 - 1);  // bursts at 0 s (before the stop), then at 0, 2 and 4 s of the new cycles
  EXPECT_EQ(ps.particleCount(), 4u);
}

class NonPositiveDurations : public test::ParticleTest, public ::testing::WithParamInterface<float> {};

TEST_P(NonPositiveDurations, BecomeTheShortestCycleWithALine) {
  auto& ps = emitter("skill");
  // setDuration() is accepted only on a system that is not playing, so this one must not start by
  // itself.
  ps.main.playOnAwake = false;
  ps.main.startLifetime = 100;
  ps.emission.bursts = {Burst{0, 1}};
  frames(1);
  // The value is replaced by the minimum instead of refused, so the call still reports success and
  // only the log tells of the change.
  EXPECT_TRUE(ps.setDuration(GetParam()));
  EXPECT_EQ(ps.duration(), ParticleSystem::kMinDuration);
  EXPECT_TRUE(world.log().contains("not positive"));
  ps.play();
  frames(60);  // a burst every 0.05 s: about 20, and the frame loop did not spin
  EXPECT_NEAR(static_cast<float>(ps.particleCount()), 20.0f, 1.0f);
}

// NaN compares false with everything, so a plain "value <= 0" check would let it through; it has
// to end at the minimum like the others.
INSTANTIATE_TEST_SUITE_P(Values, NonPositiveDurations, ::testing::Values(0.0f, -1.0f, std::nanf("")));

TEST_F(EmissionTest, ADurationSetStraightOnTheFieldIsFlooredToo) {
  auto& ps = emitter("skill");
  // Writing the field skips setDuration() and its check, so the floor has to be applied while the
  // system runs. At 0.05 s a cycle, 60 frames again give about 20 bursts.
  ps.main.duration = -5;
  ps.main.startLifetime = 100;
  ps.emission.bursts = {Burst{0, 1}};
  frames(60);
  EXPECT_NEAR(static_cast<float>(ps.particleCount()), 20.0f, 1.0f);
  EXPECT_TRUE(world.log().contains("below"));
}

TEST_F(EmissionTest, TimeScaleZeroFreezesEverything) {
  auto& ps = emitter("fx");
  ps.emission.rateOverTime = 30;
  ps.main.startLifetime = 1;
  frames(20);
  // A copy by value, since the system's own list is what the later frames would change.
  std::vector<eng::Particle> before = ps.particles();
  float cycleTime = ps.time();
  world.time().timeScale = 0;
  frames(120);
  // Exact comparison is intended here and below: a frame of zero length must not alter a single
  // bit.
  EXPECT_EQ(ps.time(), cycleTime);
  ASSERT_EQ(ps.particleCount(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(ps.particles()[i].position, before[i].position);
    EXPECT_EQ(ps.particles()[i].remaining, before[i].remaining);
  }
}

TEST_F(EmissionTest, StopActionDestroysTheEntityOnceItIsDone) {
  auto& ps = emitter("bolt");
  ps.main.duration = 0.2f;
  ps.main.looping = false;
  ps.main.startLifetime = 0.3f;
  ps.main.stopAction = eng::StopAction::Destroy;
  ps.emission.bursts = {Burst{0, 3}};
  // The Ref turns false once the entity is destroyed, which makes it the only thing to look at
  // afterwards; ps refers into that entity and must not be used by then.
  eng::Ref<eng::Entity> bolt(ps.entity());
  // At 0.17 s the cycle is still running. After 25 frames, 0.42 s, both the cycle and the 0.3 s
  // lifetime are over, so the action has fired.
  frames(10);
  EXPECT_TRUE(bolt);
  frames(15);
  EXPECT_FALSE(bolt);
}

TEST_F(EmissionTest, StopActionAfterAStopCall) {
  auto& ps = emitter("aura");
  ps.main.stopAction = eng::StopAction::Disable;
  ps.main.startLifetime = 0.2f;
  ps.emission.rateOverTime = 30;
  frames(10);
  // The system loops and would never finish by itself, so stop() is what lets the action come due.
  // The 20 frames after it, 0.33 s, outlast the 0.2 s lifetime of the last particle.
  ps.stop();
  frames(20);
  EXPECT_FALSE(ps.entity().activeSelf());
}

TEST_F(EmissionTest, DeactivatedSystemsClearAndStartOverWhenBack) {
  auto& ps = emitter("fx");
  ps.emission.rateOverTime = 60;
  frames(30);
  // Deactivation empties the system right away, before another frame runs.
  ps.entity().setActive(false);
  EXPECT_EQ(ps.particleCount(), 0u);
  frames(30);
  EXPECT_EQ(ps.particleCount(), 0u);
  ps.entity().setActive(true);
  EXPECT_TRUE(ps.isPlaying());
  // The count restarts from nothing: 15 frames give about 15, where a system that had kept its old
  // particles would show about 45.
  frames(15);
  EXPECT_NEAR(static_cast<float>(ps.particleCount()), 15.0f, 1.0f);
}

TEST_F(EmissionTest, TemplateSystemsDoNothingUntilCopied) {
  auto& tpl = world.assets().templates().make("spark");
  auto& proto = tpl.add<ParticleSystem>();
  proto.emission.rateOverTime = 60;
  // Explicit emit() and play() calls on a template are ignored too, not just its automatic start.
  proto.emit(5);
  proto.play();
  frames(30);
  EXPECT_EQ(proto.particleCount(), 0u);
  EXPECT_FALSE(proto.isPlaying());
  eng::Entity* copy = world.instantiate(&tpl);
  frames(30);
  EXPECT_NEAR(static_cast<float>(copy->get<ParticleSystem>()->particleCount()), 30.0f, 1.0f);
  EXPECT_EQ(proto.particleCount(), 0u);
  // Only the copy is registered with the particle world; the template is not counted.
  EXPECT_EQ(particles().systemCount(), 1u);
}

// ---------------------------------------------------------------- motion

TEST_F(EmissionTest, LifetimeCurvesShapeSizeAndColour) {
  auto& ps = emitter("fx");
  ps.main.startLifetime = 1;
  ps.main.startSize = 2;
  ps.main.startColor = eng::Color{1, 0.5f, 1, 1};
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.size = eng::Curve::linear(1, 0);
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = eng::Gradient::fadeOut();
  ps.emission.bursts = {Burst{0, 1}};
  frames(30);  // half its life
  ASSERT_EQ(ps.particleCount(), 1u);
  const eng::Particle& p = ps.particles()[0];
  // The age fraction is read back from the particle, so the size and alpha checks hold whether or
  // not the frame of birth already aged it.
  float t = 1 - p.remaining / p.startLifetime;
  EXPECT_NEAR(t, 0.5f, 0.02f);
  EXPECT_NEAR(p.size, 2 * (1 - t), 1e-4f);
  EXPECT_NEAR(p.color.a, 1 - t, 1e-4f);
  // The gradient tints the start colour instead of replacing it, so green keeps its 0.5 while
  // alpha fades.
  EXPECT_EQ(p.color.g, 0.5f);
}

TEST_F(EmissionTest, CurvesAndGradientsBetweenAndBeyondTheirKeys) {
  // Outside the keys the nearest end value holds, so 0 gives 1 and 2 gives 0. Between keys it is
  // linear: 0.4 lies halfway from 0.2 to 0.6, so (1 + 3) / 2 = 2.
  eng::Curve c{{0.2f, 1}, {0.6f, 3}, {1, 0}};
  EXPECT_EQ(c.evaluate(0), 1);
  EXPECT_EQ(c.evaluate(0.2f), 1);
  EXPECT_NEAR(c.evaluate(0.4f), 2, 1e-5f);
  EXPECT_EQ(c.evaluate(0.6f), 3);
  EXPECT_NEAR(c.evaluate(0.8f), 1.5f, 1e-5f);
  EXPECT_EQ(c.evaluate(2), 0);
  // An empty curve yields 1, which leaves a size multiplied by it unchanged.
  EXPECT_EQ(eng::Curve{}.evaluate(0.3f), 1);
  eng::Gradient g{{0, eng::Color{0, 0, 0, 1}}, {1, eng::Color{1, 1, 1, 0}}};
  EXPECT_NEAR(g.evaluate(0.25f).r, 0.25f, 1e-5f);
  EXPECT_NEAR(g.evaluate(0.25f).a, 0.75f, 1e-5f);
  EXPECT_EQ(eng::Gradient{}.evaluate(0.5f), eng::Color{});
}

TEST_F(EmissionTest, OrbitalVelocityCirclesTheEmitter) {
  auto& ps = emitter("ring", Vec2(3, 1));
  // With no speed of their own, the particles move by the orbital term alone.
  ps.main.startSpeed = 0;
  ps.shape.enabled = true;
  ps.shape.type = eng::ShapeType::Circle;
  ps.shape.radius = 2;
  ps.shape.radiusThickness = 0;  // on the rim
  ps.velocityOverLifetime.enabled = true;
  ps.velocityOverLifetime.orbital = 90;
  ps.emission.bursts = {Burst{0, 6}};
  frames(1);
  // Taken after the birth frame, so the turn is measured over exactly 60 frames at 90 degrees a
  // second. None die meanwhile, so index i is the same particle in both lists.
  std::vector<eng::Particle> start = ps.particles();
  frames(60);  // a quarter turn
  ASSERT_EQ(ps.particleCount(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    Vec2 a = test::xy(start[i].position) - Vec2(3, 1), b = test::xy(ps.particles()[i].position) - Vec2(3, 1);
    EXPECT_NEAR(glm::length(b), 2.0f, 1e-3f);
    // Signed angle from a to b, positive anticlockwise: a = (2, 0) and b = (0, 2) give a cross
    // product of 4 and a dot product of 0, so 90 degrees.
    float turned = std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)) * eng::kRad2Deg;
    EXPECT_NEAR(turned, 90.0f, 0.5f);
  }
}

TEST_F(EmissionTest, LinearAndRadialVelocityAddToTheParticlesOwn) {
  auto& ps = emitter("fx");
  ps.main.startSpeed = 1;  // along +x
  ps.velocityOverLifetime.enabled = true;
  ps.velocityOverLifetime.linear = Vec2(0, 2);
  ps.velocityOverLifetime.space = eng::SimulationSpace::World;
  ps.emission.bursts = {Burst{0, 1}};
  // The tolerances below cover one frame of travel, about 0.017 along x and 0.033 along y, so it
  // does not matter whether the birth frame already moves the particle.
  frames(61);
  Vec2 p = test::xy(ps.particles()[0].position);
  EXPECT_NEAR(p.x, 1.0f, 0.03f);
  EXPECT_NEAR(p.y, 2.0f, 0.05f);
}

struct AimCase {
  const char* name;
  eng::EmitAxis axis;
  void (*turn)(eng::Transform&);
  Vec2 expected;  // direction of flight
};

class EmitAxes : public test::ParticleTest, public ::testing::WithParamInterface<AimCase> {};

// Objects are turned about z (their right axis aims) or with lookAt (their forward axis aims).
TEST_P(EmitAxes, ParticlesFlyAlongTheChosenAxis) {
  auto& ps = emitter("skill", Vec2(1, 1));
  ps.shape.axis = GetParam().axis;
  // Turned before the first frame, since the burst reads the transform when it fires.
  GetParam().turn(ps.transform());
  ps.emission.bursts = {Burst{0, 1}};
  frames(2);
  ASSERT_EQ(ps.particleCount(), 1u);
  Vec2 v = eng::normalizedOrZero(test::xy(ps.particles()[0].velocity));
  EXPECT_NEAR(v.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(v.y, GetParam().expected.y, 1e-4f);
}

// lookAt from (1, 1) to (1, -4) faces (0, -5), hence the expected (0, -1). An unturned forward
// axis points along z and has no direction in the plane, so the right axis is used instead.
INSTANTIATE_TEST_SUITE_P(
    Axes, EmitAxes,
    ::testing::Values(
        AimCase{"RightUnturned", eng::EmitAxis::Right, [](eng::Transform&) {}, Vec2(1, 0)},
        AimCase{"RightTurnedAboutZ", eng::EmitAxis::Right,
                [](eng::Transform& t) { t.setRotation(eng::quatFromZDegrees(90)); }, Vec2(0, 1)},
        AimCase{"RightMirrored", eng::EmitAxis::Right, [](eng::Transform& t) { t.setLocalScale(Vec3(-1, 1, 1)); },
                Vec2(-1, 0)},
        AimCase{"UpUnturned", eng::EmitAxis::Up, [](eng::Transform&) {}, Vec2(0, 1)},
        AimCase{"ForwardAfterLookAt", eng::EmitAxis::Forward,
                [](eng::Transform& t) { t.lookAt(Vec3(1, -4, 0)); }, Vec2(0, -1)},
        AimCase{"ForwardUnturnedFallsBackToRight", eng::EmitAxis::Forward, [](eng::Transform&) {}, Vec2(1, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmissionTest, AConeSpreadsWithinItsAngle) {
  auto& ps = emitter("cone");
  ps.shape.enabled = true;
  ps.shape.type = eng::ShapeType::Cone;
  ps.shape.radius = 0;
  ps.shape.angle = 20;
  ps.shape.rotation = 90;  // straight up
  ps.emission.bursts = {Burst{0, 200}};
  // Directions should fill 90 - 20 to 90 + 20 degrees, well away from the jump of atan2 at 180.
  frames(1);
  float lo = 1e9f, hi = -1e9f;
  for (const eng::Particle& p : ps.particles()) {
    float deg = std::atan2(p.velocity.y, p.velocity.x) * eng::kRad2Deg;
    lo = std::min(lo, deg);
    hi = std::max(hi, deg);
  }
  EXPECT_GE(lo, 70.0f - 1e-3f);
  EXPECT_LE(hi, 110.0f + 1e-3f);
  // Guards against a cone that is too narrow. If directions are spread evenly over the 40 degrees,
  // the chance that all 200 miss the lowest 3 is below one in a million.
  EXPECT_LT(lo, 73.0f);
  EXPECT_GT(hi, 107.0f);
}

TEST_F(EmissionTest, ACircleRimEmitsOutwardOverItsArc) {
  auto& ps = emitter("nova", Vec2(2, 2));
  ps.shape.enabled = true;
  ps.shape.type = eng::ShapeType::Circle;
  ps.shape.radius = 1;
  ps.shape.radiusThickness = 0;
  ps.shape.arc = 180;  // the upper half
  // Small enough that the particles are still on the rim after a frame, yet not zero, so the
  // velocity keeps a direction to check.
  ps.main.startSpeed = 0.001f;
  ps.emission.bursts = {Burst{0, 100}};
  frames(1);
  for (const eng::Particle& p : ps.particles()) {
    Vec2 r = test::xy(p.position) - Vec2(2, 2);
    EXPECT_NEAR(glm::length(r), 1.0f, 1e-3f);
    EXPECT_GE(r.y, -1e-3f);
    Vec2 d = eng::normalizedOrZero(test::xy(p.velocity));
    // A dot product of 1 between unit vectors means the velocity points straight away from the
    // centre.
    EXPECT_NEAR(glm::dot(d, eng::normalizedOrZero(r)), 1.0f, 1e-3f);
  }
}

TEST_F(EmissionTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
  for (auto space : {eng::SimulationSpace::Local, eng::SimulationSpace::World}) {
    auto& ps = emitter(space == eng::SimulationSpace::Local ? "local" : "world");
    ps.main.simulationSpace = space;
    ps.main.startSpeed = 0;
    ps.emission.bursts = {Burst{0, 1}};
    frames(1);
    // Moved after the particle was born. Positions are reported in world space even for local
    // simulation, so the local one reads 4 and the world one stays at 0.
    ps.transform().setPosition(Vec3(4, 0, 0));
    frames(1);
    Vec3 p = ps.particles()[0].position;
    EXPECT_NEAR(p.x, space == eng::SimulationSpace::Local ? 4.0f : 0.0f, 1e-5f);
    world.destroy(ps.entity());
    frames(1);
  }
}

TEST_F(EmissionTest, AnEmitterScaledToNothingEmitsNothingAndHidesItsParticles) {
  auto& ps = emitter("fx");
  ps.emission.rateOverTime = 60;
  frames(10);
  std::size_t n = ps.particleCount();
  ps.transform().setLocalScale(Vec3(0.0f));
  frames(10);
  EXPECT_TRUE(ps.hidden());
  // Unchanged in both directions: nothing is emitted at zero scale, and hidden particles are kept,
  // not cleared.
  EXPECT_EQ(ps.particleCount(), n);
  ps.transform().setLocalScale(Vec3(1.0f));
  frames(10);
  EXPECT_FALSE(ps.hidden());
  EXPECT_GT(ps.particleCount(), n);
}

TEST_F(EmissionTest, TheSameSeedGivesTheSameParticles) {
  // Each run gets a world of its own, so no random state carries over; the seed is set before the
  // system exists and can draw from it.
  auto run = [](std::uint64_t seed) {
    eng::World w;
    w.log().setEcho(false);
    w.random().setSeed(seed);
    auto& ps = w.create("fx").add<ParticleSystem>();
    ps.shape.type = eng::ShapeType::Circle;
    ps.main.startSpeed = eng::FloatRange(1, 4);
    ps.main.startSize = eng::FloatRange(0.1f, 0.5f);
    ps.emission.rateOverTime = 100;
    for (int i = 0; i < 60; ++i) w.step(1.0f / 60);
    std::vector<Vec3> out;
    // Positions are copied out because the world and its particles end with the lambda.
    for (const auto& p : ps.particles()) out.push_back(p.position);
    return out;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

// ---------------------------------------------------------------- drawing

struct SpriteCalls : eng::RenderContext {
  struct Call {
    eng::SpriteRef sprite;
    Vec3 at;
    Vec2 size;
    eng::Color color;
    eng::ShaderKind shader;
  };
  std::vector<Call> calls;
  void drawSprite(eng::SpriteRef s, const eng::Mat4& m, Vec2 size, eng::Color c, const eng::Material& mat) override {
    // The fourth column of the matrix holds the translation, which is where the sprite is drawn.
    calls.push_back({s, Vec3(m[3]), size, c, mat.kind()});
  }
  // Other kinds of drawing are dropped, so calls holds sprites only.
  void drawLine(Vec3, Vec3, float, eng::Color, const eng::Material&) override {}
  void drawTexturedLine(eng::SpriteRef, Vec3, Vec3, float, eng::Color, const eng::Material&) override {}
  void drawTiled(eng::SpriteRef, const eng::Mat4&, Vec2, Vec2, eng::Color, const eng::Material&) override {}
  void drawText(std::string_view, const eng::Mat4&, const eng::WorldTextStyle&) override {}
};

TEST_F(EmissionTest, TheRendererDrawsEveryParticleTinted) {
  auto& ps = emitter("fx");
  ps.main.startSize = 0.4f;
  ps.main.startColor = eng::Color{1, 1, 1, 0.5f};
  ps.emission.bursts = {Burst{0, 3}};
  auto& r = ps.entity().add<eng::ParticleRenderer>();
  r.sprite = world.assets().sprite("fx/spark");
  r.color = eng::Color{1, 0, 0, 1};
  r.material.setKind(eng::ShaderKind::Additive);
  r.sortingOrder = 5;
  frames(1);
  SpriteCalls ctx;
  r.draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ctx.calls[i].sprite, r.sprite);
    EXPECT_EQ(ctx.calls[i].at, ps.particles()[i].position);
    EXPECT_EQ(ctx.calls[i].size, Vec2(0.4f));
    // Particle and renderer colours multiply per channel: (1, 1, 1, 0.5) times (1, 0, 0, 1) is (1,
    // 0, 0, 0.5).
    EXPECT_EQ(ctx.calls[i].color, (eng::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(ctx.calls[i].shader, eng::ShaderKind::Additive);
  }
  ps.transform().setLocalScale(Vec3(0.0f));
  frames(1);
  // The context only ever appends, so the three calls from before would otherwise still be there.
  ctx.calls.clear();
  r.draw(ctx);
  EXPECT_TRUE(ctx.calls.empty()) << "a hidden system draws nothing";
}

}  // namespace
