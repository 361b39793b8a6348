#pragma once
#include <cstddef>
#include <vector>

#include "engine/particles/collision_grid.h"
#include "engine/physics/geometry.h"
#include "engine/scene/service.h"

namespace eng {

class World;
class Entity;
class ParticleSystem;

// Runs every active ParticleSystem in the particle phase, on scaled dt (nothing while the time scale is 0):
//   1 each system carries, ages and moves its particles, then emits
//   2 collisions: one broad-phase query to the physics world for the box around every colliding particle,
//     a grid over what it found, and a swept test of each particle against the pieces in its cells
//   3 particles that died of their hits go; finished systems stop, and their stop actions run
//   4 the hits are reported: onParticleCollision(emitter) to every component of the entity hit, then
//     onParticleCollision(entity hit) to every component of the emitter; a hit whose entities are inactive
//     or marked for destruction by then is not reported
class ParticleWorld final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::particles;
  explicit ParticleWorld(World& world);
  static ParticleWorld& of(World& world);

  std::size_t systemCount() const;
  std::size_t liveParticles() const;
  // Hits found in the last frame (reported or not), for tests and the debug console.
  std::size_t lastFrameHits() const { return hits_.size(); }

  void particles(World& world, float dt) override;
  // The share of decorative particles the current graphics quality draws (1 without a quality setting).
  float decorativeFraction() const { return decorative_; }

  // Called by ParticleSystem.
  void add(ParticleSystem& s);
  void remove(ParticleSystem& s);

 private:
  struct Hit {
    Entity* emitter;
    Entity* target;
  };
  void collide();
  void collide(ParticleSystem& s);
  void report();
  void compact();

  World& world_;
  float decorative_ = 1.0f;
  std::vector<ParticleSystem*> systems_;  // in the order they started; null where one left
  bool holes_ = false;
  std::vector<ShapeProxy> shapes_;
  detail::CollisionGrid grid_;
  std::vector<Hit> hits_;
  std::vector<ParticleSystem*> stopped_;  // systems whose stop action is due
};

}  // namespace eng
