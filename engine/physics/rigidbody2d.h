#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/fresh.h"
#include "engine/scene/component.h"

class b2Body;

namespace eng {

class PhysicsWorld;

enum class BodyType : std::uint8_t { Dynamic, Kinematic, Static };

namespace detail {
struct BodyLink {
  PhysicsWorld* physics = nullptr;
  b2Body* body = nullptr;
  std::size_t slot = 0;
  Vec3 syncedPosition{0.0f};  // the world pose the body and the transform last agreed on
  Quat syncedRotation = identityQuat();
  float syncedAngle = 0;
  // The values last given to Box2D, to notice a change of the public fields.
  BodyType type = BodyType::Dynamic;
  float linearDrag = -1, angularDrag = -1, gravityScale = -1, mass = -1;
  bool freezeRotation = false, continuous = false;
};
}  // namespace detail

// Makes its entity a body of the 2D physics world. The game moves transforms directly: a moved transform
// teleports the body before the next physics step, and after the step the body's place (and, with free
// rotation, its turn) is written back to the transform of dynamic and kinematic bodies, so a crowd pushes
// apart instead of overlapping. Colliders on this entity and on its children belong to it. Contacts need at
// least one dynamic body in the pair. The fields take effect at the next physics step.
class Rigidbody2D final : public ComponentOf<Rigidbody2D> {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float mass = 1.0f;          // > 0 sets the mass; 0 takes it from the colliders' densities
  float linearDrag = 0.0f;    // velocity lost per second, as Box2D's linear damping
  float angularDrag = 0.05f;
  float gravityScale = 1.0f;  // the world has no gravity unless PhysicsWorld::setGravity gives it some
  bool freezeRotation = true;
  // Swept collision against static shapes and other bodies, for something fast enough to pass through a
  // wall in one step (about its own radius per 0.02 s). Off, a body is moved step by step.
  bool continuous = false;

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  // A force for the next step (newtons); an impulse changes the velocity at once.
  void addForce(Vec2 force);
  void addImpulse(Vec2 impulse);
  // Where the body is (its transform's position before it has a body).
  Vec2 position() const;
  bool hasBody() const { return link_.body != nullptr; }
  b2Body* body() const { return link_.body; }

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~Rigidbody2D() override;

 private:
  friend class PhysicsWorld;
  void detach();
  detail::Fresh<detail::BodyLink> link_;
  Vec2 pendingVelocity_{0.0f};  // set before the body exists
  float pendingAngularVelocity_ = 0;
};

}  // namespace eng
