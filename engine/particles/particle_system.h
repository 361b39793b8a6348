#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/particles/modules.h"
#include "engine/physics/fresh.h"
#include "engine/scene/component.h"

namespace eng {

class ParticleWorld;

// One live particle, in world space.
struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};  // its own; the velocity-over-lifetime module adds to it as it flies
  Vec2 previous{0.0f};  // where it was at the start of this frame: the swept path for collisions
  float remaining = 1;  // seconds of life left
  float startLifetime = 1;
  float startSize = 1, size = 1;
  float rotation = 0, angularVelocity = 0;  // degrees, degrees per second
  Color startColor, color;
  std::uint32_t touching[4] = {0, 0, 0, 0};  // serials of the colliders it is inside
};

enum class StopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

// Emits, moves and ages particles in the particle phase of the frame, on scaled time (nothing moves while
// the time scale is 0). Random draws come from its own generator, seeded from the World's when it starts, so
// a run with the same seed looks the same. It lives on its entity: inactive, it neither runs nor draws, and
// it starts over (when it plays on awake) once active again.
class ParticleSystem final : public ComponentOf<ParticleSystem> {
 public:
  static constexpr float kMinDuration = 0.05f;
  static constexpr int kMaxParticles = 100000;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  VelocityOverLifetimeModule velocityOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  ColorOverLifetimeModule colorOverLifetime;
  RotationOverLifetimeModule rotationOverLifetime;
  CollisionModule collision;

  // Starts a new cycle (after the start delay) unless it is playing and still emitting.
  void play();
  // Stops emitting; with StopEmittingAndClear the live particles go too, otherwise they live out their time.
  void stop(StopBehavior behavior = StopBehavior::StopEmitting);
  void clear();
  // Emits count particles at once, playing or not.
  void emit(int count);

  // From play() until stop(), or until a cycle that does not loop has ended and its last particle died.
  bool isPlaying() const { return rt_.playing; }
  bool isEmitting() const { return rt_.emitting; }
  // Playing, or particles still alive.
  bool isAlive() const { return rt_.playing || !rt_.particles.empty(); }
  std::size_t particleCount() const { return rt_.particles.size(); }
  const std::vector<Particle>& particles() const { return rt_.particles; }
  // Seconds into the current cycle.
  float time() const { return rt_.cycleTime; }
  float duration() const { return main.duration; }
  // The cycle length; only while stopped (a line in the log and false otherwise). A length of 0 or less, or
  // not a number, becomes kMinDuration, with a line in the log.
  bool setDuration(float seconds);
  // A local-space system whose entity is scaled to nothing: it emits nothing and its particles are not seen.
  bool hidden() const { return rt_.hidden; }

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~ParticleSystem() override;

 private:
  friend class ParticleWorld;
  // The emitter's pose in the plane, worked out once a frame.
  struct Frame {
    Vec3 origin{0.0f};       // the entity's position: centre of orbits
    Vec3 shapeOrigin{0.0f};  // where the shape sits
    Vec2 along{1, 0}, across{0, 1};  // emission axis and the axis 90 degrees counter-clockwise of it
    float alongScale = 1, acrossScale = 1;
    Vec2 localX{1, 0}, localY{0, 1};  // the entity's x and y axes in the plane, scaled
    bool valid = true;
  };
  struct Runtime {
    ParticleWorld* service = nullptr;
    std::size_t slot = 0;
    bool playing = false, emitting = false, seeded = false, hidden = false;
    bool stopActionDue = false;
    bool lostLife = false;  // a hit took lifetime this frame: some particles may have died of it
    float delayLeft = 0, cycleTime = 0, emitDebt = 0;
    std::vector<int> burstsFired;
    Random random;
    std::vector<Particle> particles;
    Mat4 lastMatrix{1.0f};
    bool hasLastMatrix = false;
    bool warnedDuration = false;
  };

  float cycleLength();
  void ensureSeeded();
  void reservePool();
  Frame frame(const Mat4& m) const;
  void carry(const Mat4& m);
  void advance(float dt);
  void age(float dt, const Frame& f);
  void runEmission(float dt, const Frame& f);
  void spawn(int count, float age, const Frame& f);
  void finishFrame();
  void leave();

  detail::Fresh<Runtime> rt_;
};

}  // namespace eng
