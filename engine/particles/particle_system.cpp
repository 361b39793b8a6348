// Emission, motion and ageing of one system's particles.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_world.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Lengths are compared with this directly. Products of two lengths, such as a cross product or a
// determinant, are compared with its square.
constexpr float kTiny = 1e-6f;

// Positive when b lies counter-clockwise of a; frame() reads the sign to detect a mirrored entity.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 xy(Vec3 v) { return Vec2(v.x, v.y); }

// The over-lifetime modules at normalised age t.
void applyLifetimeLooks(Particle& p, float t, const SizeOverLifetimeModule& size,
                        const ColorOverLifetimeModule& color) {
  // Both looks are worked out from the start values each time, never from last frame's result, so
  // the multipliers do not compound.
  p.size = size.enabled ? p.startSize * size.size.evaluate(t) : p.startSize;
  p.color = color.enabled ? detail::mulColor(p.startColor, color.color.evaluate(t)) : p.startColor;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void ParticleSystem::start() {
  World* w = worldPtr();
  if (!w) return;
  rt_.service = &w->service<ParticleWorld>();
  rt_.service->add(*this);
  ensureSeeded();
  reservePool();
  if (main.playOnAwake) play();
}

// May find the system already started by start(), or the other way round; the second play() then
// returns early because it is playing and emitting.
void ParticleSystem::onEnable() {
  if (main.playOnAwake) play();
}

void ParticleSystem::onDisable() {
  stop(StopBehavior::StopEmittingAndClear);
  // stop() has just marked the stop action as due. Being disabled is not the same as finishing, so
  // the mark is taken back.
  rt_.stopActionDue = false;
  // Forgetting the pose keeps carry() from applying whatever the entity moved while inactive to
  // particles born after it returns.
  rt_.hasLastMatrix = false;
}

void ParticleSystem::onDestroy() { leave(); }
ParticleSystem::~ParticleSystem() { leave(); }

// Reached from both onDestroy and the destructor; clearing the pointer makes the second call do
// nothing.
void ParticleSystem::leave() {
  if (rt_.service) rt_.service->remove(*this);
  rt_.service = nullptr;
}

// Seeds once per component, so a later play() continues the random sequence instead of repeating
// it, and changing randomSeed after that has no effect.
void ParticleSystem::ensureSeeded() {
  if (rt_.seeded) return;
  World* w = worldPtr();
  std::uint64_t seed = main.randomSeed ? main.randomSeed : (w ? w->random().nextU64() : 1);
  rt_.random.setSeed(seed);
  rt_.seeded = true;
}

// Only ever grows the storage. Lowering maxParticles frees nothing here; spawn() enforces the
// limit itself.
void ParticleSystem::reservePool() {
  std::size_t want = static_cast<std::size_t>(std::clamp(main.maxParticles, 0, kMaxParticles));
  if (rt_.particles.capacity() < want) rt_.particles.reserve(want);
}

// ---------------------------------------------------------------- control

void ParticleSystem::play() {
  // A system that has finished emitting but still has live particles passes this test and
  // restarts, keeping those particles.
  if (!worldPtr() || (rt_.playing && rt_.emitting)) return;  // a template's prototype never plays
  ensureSeeded();
  reservePool();
  rt_.playing = true;
  rt_.emitting = true;
  rt_.stopActionDue = false;
  rt_.cycleTime = 0;
  rt_.emitDebt = 0;
  rt_.delayLeft = std::max(main.startDelay.sample(rt_.random), 0.0f);
  rt_.burstsFired.assign(emission.bursts.size(), 0);
}

void ParticleSystem::stop(StopBehavior behavior) {
  // Only a running system makes the action due, so stopping one that is already stopped does not
  // trigger it again.
  if (rt_.playing || rt_.emitting) rt_.stopActionDue = true;
  rt_.playing = false;
  rt_.emitting = false;
  if (behavior == StopBehavior::StopEmittingAndClear) clear();
}

void ParticleSystem::clear() { rt_.particles.clear(); }

void ParticleSystem::emit(int count) {
  if (!worldPtr() || count <= 0) return;
  ensureSeeded();
  reservePool();
  // The pose is read afresh because advance() does not keep its frame. The pool limit and quality
  // thinning in spawn() still apply.
  spawn(count, 0.0f, frame(transform().localToWorld()));
}

bool ParticleSystem::setDuration(float seconds) {
  World* w = worldPtr();
  if (rt_.playing) {
    if (w) w->log().error("PARTICLES: the duration of \"" + entity().name() + "\" can change only while stopped");
    return false;
  }
  // Written as a negation so that NaN is caught too. A positive value below the minimum, such as
  // 0.02, is raised to 0.05 further down without a warning.
  if (!(seconds > 0.0f)) {
    if (w) w->log().warning("PARTICLES: duration " + std::to_string(seconds) + " of \"" + entity().name() +
                            "\" is not positive; using " + std::to_string(kMinDuration));
    seconds = kMinDuration;
  }
  main.duration = std::max(seconds, kMinDuration);
  return true;
}

float ParticleSystem::cycleLength() {
  if (main.duration >= kMinDuration) return main.duration;
  // Set directly on the field: a cycle this short (or negative) would spin the emitter.
  if (!rt_.warnedDuration && worldPtr()) {
    world().log().warning("PARTICLES: duration of \"" + entity().name() + "\" is below " +
                          std::to_string(kMinDuration) + " s; using that");
    rt_.warnedDuration = true;
  }
  return kMinDuration;
}

// ---------------------------------------------------------------- the frame

ParticleSystem::Frame ParticleSystem::frame(const Mat4& m) const {
  Frame f;
  // Matrix columns are the entity's axes; dropping z projects them onto the plane, so an axis
  // pointing out of it shrinks towards zero length.
  Vec2 lx(m[0][0], m[0][1]), ly(m[1][0], m[1][1]), lz(m[2][0], m[2][1]);
  f.localX = lx;
  f.localY = ly;
  f.origin = Vec3(m[3]);
  f.shapeOrigin = shape.enabled ? Vec3(m * Vec4(shape.offset, 0.0f, 1.0f)) : f.origin;
  Vec2 axis = lx, companion = ly;
  if (shape.axis == EmitAxis::Up) {
    axis = ly;
    // Minus x is the counter-clockwise neighbour of y, so an unmirrored entity still gives a
    // positive cross product below.
    companion = -lx;
  } else if (shape.axis == EmitAxis::Forward) {
    axis = lz;
    companion = ly;
  }
  if (glm::length(axis) < kTiny) {
    axis = lx;
    companion = ly;
  }
  float along = glm::length(axis), across = glm::length(companion);
  // Also catches an entity seen edge-on, whose two axes fall on one line. spawn() refuses such a
  // frame.
  if (along < kTiny || across < kTiny || std::abs(cross(axis, companion)) < kTiny * kTiny) {
    f.valid = false;
    return f;
  }
  Vec2 d = axis / along;
  Vec2 p(-d.y, d.x);
  if (cross(d, companion) < 0.0f) p = -p;  // a mirrored entity turns its arcs the other way
  float r = shape.enabled ? shape.rotation * kDeg2Rad : 0.0f;
  float c = std::cos(r), s = std::sin(r);
  f.along = d * c + p * s;
  f.across = p * c - d * s;
  f.alongScale = along;
  f.acrossScale = across;
  return f;
}

void ParticleSystem::advance(float dt) {
  Mat4 m = transform().localToWorld();
  Frame f = frame(m);
  rt_.hidden = main.simulationSpace == SimulationSpace::Local && !f.valid;
  // Local particles ride along with the entity; while it is scaled to nothing they wait where they were and
  // pick up from the last real pose once it is back.
  if (std::abs(glm::determinant(m)) >= kTiny * kTiny) {
    // Must precede the update of lastMatrix, which carry() compares against. Only matrices passing
    // the determinant test are stored, so the inverse exists.
    if (main.simulationSpace == SimulationSpace::Local) carry(m);
    rt_.lastMatrix = m;
    rt_.hasLastMatrix = true;
  }
  // Ageing comes before emission because spawn() already advances newborns to the end of the
  // frame; the other order would age them twice.
  age(dt, f);
  if (rt_.playing && rt_.emitting) runEmission(dt, f);
}

void ParticleSystem::carry(const Mat4& m) {
  if (!rt_.hasLastMatrix || m == rt_.lastMatrix || rt_.particles.empty()) return;
  // Undoes the old pose, then applies the new one. If the entity slides from x = 2 to x = 5, a
  // particle at 2.5 lands at 5.5. Velocity uses w = 0, so it turns and scales but ignores the
  // slide.
  Mat4 delta = m * glm::inverse(rt_.lastMatrix);
  for (Particle& p : rt_.particles) {
    p.position = Vec3(delta * Vec4(p.position, 1.0f));
    p.velocity = Vec3(delta * Vec4(p.velocity, 0.0f));
  }
}

void ParticleSystem::age(float dt, const Frame& f) {
  auto& ps = rt_.particles;
  const VelocityOverLifetimeModule& vol = velocityOverLifetime;
  Vec2 linear(0.0f);
  if (vol.enabled)
    linear = vol.space == SimulationSpace::World
                 ? vol.linear
                 : f.along * (vol.linear.x * f.alongScale) + f.across * (vol.linear.y * f.acrossScale);
  Vec2 center = xy(f.origin);
  float orbitC = 1, orbitS = 0;
  if (vol.enabled && vol.orbital != 0.0f) {
    float a = vol.orbital * dt * kDeg2Rad;
    orbitC = std::cos(a);
    orbitS = std::sin(a);
  }
  for (std::size_t i = 0; i < ps.size();) {
    Particle& p = ps[i];
    p.remaining -= dt;
    if (p.remaining <= 0.0f) {
      // The last particle fills the gap and i stays put, so the moved one is aged next. Particle
      // order is not preserved.
      p = ps.back();
      ps.pop_back();
      continue;
    }
    float t = 1.0f - p.remaining / p.startLifetime;
    Vec2 pos = xy(p.position);
    p.previous = pos;
    // A working copy: module velocities are added here and never written back, otherwise they
    // would build up frame after frame.
    Vec2 v = xy(p.velocity);
    if (vol.enabled) {
      v += linear;
      if (vol.radial != 0.0f) v += normalizedOrZero(pos - center) * vol.radial;
      v *= vol.speedModifier.evaluate(t);
    }
    pos += v * dt;
    // Turning the position by an exact angle keeps its distance from the centre, where a sideways
    // velocity would spiral outwards. The particle's own velocity is not turned.
    if (orbitS != 0.0f) {
      Vec2 r = pos - center;
      pos = center + Vec2(orbitC * r.x - orbitS * r.y, orbitS * r.x + orbitC * r.y);
    }
    p.position.x = pos.x;
    p.position.y = pos.y;
    p.rotation += p.angularVelocity * dt;
    applyLifetimeLooks(p, t, sizeOverLifetime, colorOverLifetime);
    ++i;
  }
}

void ParticleSystem::runEmission(float dt, const Frame& f) {
  float left = dt;
  if (rt_.delayLeft > 0.0f) {
    // A delay ending mid-frame leaves the rest for emission: with 0.1 s of delay and a 0.25 s
    // frame, 0.15 s remain.
    if (left <= rt_.delayLeft) {
      rt_.delayLeft -= left;
      return;
    }
    left -= rt_.delayLeft;
    rt_.delayLeft = 0.0f;
  }
  if (!emission.enabled) return;
  float cycle = cycleLength();
  if (rt_.burstsFired.size() != emission.bursts.size()) rt_.burstsFired.assign(emission.bursts.size(), 0);
  // Walk the frame's time cycle by cycle; a particle born at time `at` in the frame is dt - at old at its end.
  float at = dt - left;
  // With cycles of at least 0.05 s, the guard bounds one call to 1000 cycle steps even after a
  // very long frame.
  for (int guard = 0; left > 0.0f && rt_.emitting && guard < 1000; ++guard) {
    float step = std::min(left, cycle - rt_.cycleTime);
    if (emission.rateOverTime > 0.0f) {
      // Fractions carry over between frames. At 10 per second and 0.016 s steps the debt grows by
      // 0.16, so the seventh step reaches 1.12, spawns one and keeps 0.12.
      rt_.emitDebt += emission.rateOverTime * step;
      int n = static_cast<int>(rt_.emitDebt);
      rt_.emitDebt -= static_cast<float>(n);
      // Births are spread evenly over the step: two in a 0.1 s frame are 0.05 s and 0 s old at its
      // end.
      for (int k = 0; k < n; ++k) spawn(1, dt - (at + step * static_cast<float>(k + 1) / n), f);
    }
    for (std::size_t b = 0; b < emission.bursts.size(); ++b) {
      const Burst& burst = emission.bursts[b];
      int& fired = rt_.burstsFired[b];
      // Loops because several firings can fall in one step: interval 0.01 from time 0 fires twice
      // in a first step of 0.016 s.
      for (;;) {
        if (fired >= burst.cycles) break;
        float when = burst.time + std::max(burst.interval, 0.0f) * static_cast<float>(fired);
        if (when > rt_.cycleTime + step || when > cycle) break;
        // Counted before the probability roll, so a failed roll uses up that firing instead of
        // being retried.
        ++fired;
        if (burst.probability >= 1.0f || rt_.random.value() < burst.probability)
          spawn(burst.count, dt - (at + std::max(when - rt_.cycleTime, 0.0f)), f);
      }
    }
    rt_.cycleTime += step;
    left -= step;
    at += step;
    if (rt_.cycleTime >= cycle) {
      if (main.looping) {
        rt_.cycleTime = 0.0f;
        std::fill(rt_.burstsFired.begin(), rt_.burstsFired.end(), 0);
      } else {
        // Emission ends here but playing stays true until finishFrame() finds no particles left.
        rt_.cycleTime = cycle;
        rt_.emitting = false;
      }
    }
  }
}

void ParticleSystem::spawn(int count, float bornAgo, const Frame& f) {
  if (!f.valid) return;
  auto& ps = rt_.particles;
  Random& r = rt_.random;
  // A lower graphics quality thins the particles that only decorate; those that hit things always come.
  if (!collision.enabled && rt_.service && rt_.service->decorativeFraction() < 1.0f) {
    float keep = rt_.service->decorativeFraction();
    int kept = 0;
    // One draw per candidate, so thinning is random rather than exact, and it also shifts the
    // random values the surviving particles get.
    for (int k = 0; k < count; ++k) kept += r.value() < keep ? 1 : 0;
    count = kept;
  }
  std::size_t cap = static_cast<std::size_t>(std::clamp(main.maxParticles, 0, kMaxParticles));
  bornAgo = std::max(bornAgo, 0.0f);
  for (int k = 0; k < count && ps.size() < cap; ++k) {
    float u = 0, v = 0, angle = 0;  // position along and across the axis; flight angle from the axis
    if (shape.enabled) {
      switch (shape.type) {
        case ShapeType::Cone: {
          // One draw sets both place and angle, so paths fan out without crossing: x = 0.5 with
          // radius 1 and angle 25 starts at 0.5 and flies at 12.5 degrees.
          float x = r.range(-1.0f, 1.0f);
          v = x * shape.radius;
          angle = x * shape.angle;
          break;
        }
        case ShapeType::Circle: {
          angle = r.range(0.0f, shape.arc);
          float k2 = std::clamp(shape.radiusThickness, 0.0f, 1.0f);
          float inner = shape.radius * (1.0f - k2);
          // The square root spreads particles evenly by area instead of crowding the centre.
          // Radius 2 with thickness 0.5 has inner radius 1, and a draw of 0.5 gives about 1.58.
          float d = std::sqrt(inner * inner + (shape.radius * shape.radius - inner * inner) * r.value());
          u = std::cos(angle * kDeg2Rad) * d;
          v = std::sin(angle * kDeg2Rad) * d;
          break;
        }
        case ShapeType::Edge:
          v = r.range(-1.0f, 1.0f) * shape.radius;
          break;
      }
    }
    float a = angle * kDeg2Rad;
    Vec2 dir = f.along * std::cos(a) + f.across * std::sin(a);
    // Entity scale stretches the start position only; dir has unit length, so speed stays in world
    // units.
    Vec2 at = xy(f.shapeOrigin) + f.along * (u * f.alongScale) + f.across * (v * f.acrossScale);

    Particle p;
    float speed = main.startSpeed.sample(r);
    p.velocity = Vec3(dir * speed, 0.0f);
    // The floor keeps the age division by startLifetime away from zero.
    p.startLifetime = std::max(main.startLifetime.sample(r), 1e-4f);
    p.startSize = main.startSize.sample(r);
    p.rotation = main.startRotation.sample(r);
    p.angularVelocity = rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.sample(r) : 0.0f;
    p.startColor = main.startColor.sample(r);
    // The birth point, not the advanced position, so the swept path covers the distance flown
    // since birth.
    p.previous = at;
    p.position = Vec3(at + dir * (speed * bornAgo), f.shapeOrigin.z);
    p.remaining = p.startLifetime - bornAgo;
    // Born and expired within the same frame: it is skipped and takes no pool slot.
    if (p.remaining <= 0.0f) continue;
    applyLifetimeLooks(p, 1.0f - p.remaining / p.startLifetime, sizeOverLifetime, colorOverLifetime);
    ps.push_back(p);
  }
}

void ParticleSystem::finishFrame() {
  auto& ps = rt_.particles;
  // age() has already removed particles that ran out of time, so this sweep is needed only when a
  // hit took lifetime.
  if (rt_.lostLife)
    for (std::size_t i = 0; i < ps.size();) {
      if (ps[i].remaining <= 0.0f) {
        ps[i] = ps.back();
        ps.pop_back();
      } else {
        ++i;
      }
    }
  rt_.lostLife = false;
  if (rt_.playing && !rt_.emitting && ps.empty()) {
    rt_.playing = false;
    rt_.stopActionDue = true;
  }
}

}  // namespace eng
