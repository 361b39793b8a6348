#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/geometry.h"
#include "engine/scene/service.h"

namespace eng {

class World;
class Collider2D;
class Rigidbody2D;
class ConstantForce2D;

// The 2D physics of a World (Box2D underneath), reached with PhysicsWorld::of(world). Each physics step
// (0.02 s of scaled time; none while the time scale is 0):
//   1 bodies and static shapes follow transforms the game moved (a teleport), changed collider fields rebuild
//   2 constant forces push their bodies     3 Box2D steps
//   4 dynamic and kinematic bodies write their places back to their transforms
//   5 contacts that began in this step are reported (enter), then those that began earlier and still touch
//     (stay), to every enabled component of both entities, with the other entity as the argument. A trigger
//     contact (either collider isTrigger) goes to the trigger handlers. Nothing is reported for an entity that
//     is inactive or marked for destruction, even when an earlier handler of the same step made it so.
// One report per pair of colliders, however many of their pieces touch.
class PhysicsWorld final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::physics;
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& of(World& world);

  // --- layers: layer 0 is "Default"; every layer collides with every other until told otherwise.
  // Defines a layer (or finds it); -1 and a log line when all 32 are taken or the name is empty.
  int addLayer(std::string_view name);
  // -1 when no layer has that name.
  int layer(std::string_view name) const;
  const std::string& layerName(int layer) const;
  // The mask of the named layers; unknown names are logged and left out.
  LayerMask maskOf(std::initializer_list<std::string_view> names) const;
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  LayerMask collisionMask(int layer) const;

  void setGravity(Vec2 g);
  Vec2 gravity() const;

  // --- queries, against every collider in the physics world (triggers too) whose layer is in the mask.
  // With autoSyncTransforms a query first brings the physics world up to date with the transforms.
  bool autoSyncTransforms = true;
  // Brings bodies and shapes to their transforms and the colliders' current fields (what a step does first).
  void syncTransforms();
  // Every collider piece whose bounds overlap the box, into out (cleared first). Broad phase only: confirm
  // with ShapeProxy::overlapsCircle and friends.
  void queryAabb(const Aabb& box, LayerMask mask, std::vector<ShapeProxy>& out);
  // The colliders that overlap the circle, each once, into out (cleared first).
  void overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out);
  // The first collider found under the point, or null.
  Collider2D* overlapPoint(Vec2 point, LayerMask mask);

  // --- counts, for tests and the debug console
  std::size_t bodyCount() const;      // Box2D bodies, static shapes' bodies included
  std::size_t colliderCount() const;  // colliders in the physics world
  std::size_t touchingPairs() const;
  std::uint64_t stepCount() const;

  // Service
  void fixedStep(World& world, float step) override;
  void sceneUnloaded(World& world) override;

  // Called by the components.
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void addForce(ConstantForce2D& f);
  void removeForce(ConstantForce2D& f);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
