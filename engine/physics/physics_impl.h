#pragma once
// Inside the Box2D bridge: the state behind PhysicsWorld. Only engine/physics/*.cpp include this.
#include <box2d/box2d.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/constant_force2d.h"
#include "engine/physics/pair_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

class World;
class Transform;

namespace detail {

inline Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Angle of a rotation about z, in radians: the direction its right axis points in the plane.
float planeAngle(const Quat& q);

// A 2D pose in world units and radians.
struct Pose2 {
  Vec3 position{0.0f};
  float angle = 0;
};
Pose2 poseOf(const Transform& t);

}  // namespace detail

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
  explicit Impl(World& w);

  // b2ContactListener / b2ContactFilter: called from inside Box2D.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  // One message to deliver after a step.
  struct Message {
    Collider2D* a;
    Collider2D* b;
    std::uint32_t sa, sb;
    bool trigger;
    bool enter;
  };

  void sync();
  void syncBody(Rigidbody2D& rb);
  void syncCollider(Collider2D& c);
  void rebuild(Collider2D& c, Rigidbody2D* rb, const detail::ShapeDesc& desc, Vec2 scale, Vec2 relPos,
               float relAngle);
  void buildFixtures(Collider2D& c, const detail::ShapeDesc& desc, Vec2 scale, Vec2 relPos, float relAngle);
  void destroyFixtures(Collider2D& c);
  void applyMass(Rigidbody2D& rb);
  Rigidbody2D* findRigidbody(Collider2D& c) const;
  void applyForces();
  void writeBack();
  void collectMessages();
  void deliver(const Message& m);
  ShapeProxy proxyOf(b2Fixture* f) const;
  static int layerOf(const Collider2D& c) { return c.link_.builtLayer; }
  int validLayer(Collider2D& c);

  World& world;
  b2World b2{b2Vec2(0.0f, 0.0f)};
  std::vector<Collider2D*> colliders;
  std::vector<Rigidbody2D*> bodies;
  std::vector<ConstantForce2D*> forces;
  std::array<std::string, kLayerCount> layerNames;
  std::array<LayerMask, kLayerCount> matrix;
  std::uint32_t nextSerial = 1;
  int continuousBodies = 0;  // Box2D's swept pass runs only while some body asks for it
  std::uint64_t steps = 0;
  detail::PairTable pairs;
  std::vector<Message> begun;   // pairs that began touching in the current step
  std::vector<Message> outbox;  // this step's messages, delivered after Box2D is done
  std::vector<b2Vec2> scratchPoints;
  std::vector<ShapeProxy> scratchProxies;
  std::uint32_t queryStamp = 0;
};

}  // namespace eng
