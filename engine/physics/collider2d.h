#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;

namespace detail {
// The shape of a collider as plain numbers, in its entity's local space before scale.
struct ShapeDesc {
  ShapeProxy::Kind kind = ShapeProxy::Kind::Circle;
  Vec2 offset{0.0f};
  float radius = 0;
  Vec2 size{0.0f};
  bool loop = false;
  const std::vector<Vec2>* points = nullptr;
};

struct ColliderLink {
  PhysicsWorld* physics = nullptr;
  std::uint32_t serial = 0;  // 0 while not registered
  std::size_t slot = 0;
  b2Body* body = nullptr;     // the body its fixtures are on
  b2Body* ownBody = nullptr;  // the static body made for a collider without a Rigidbody2D
  Rigidbody2D* rigidbody = nullptr;
  std::vector<b2Fixture*> fixtures;
  bool dirty = true;
  // What the fixtures were built from.
  ShapeDesc built;
  std::vector<Vec2> builtPoints;
  Vec2 builtScale{1.0f};
  Vec2 builtRelPosition{0.0f};
  float builtRelAngle = 0;
  bool builtTrigger = false;
  int builtLayer = 0;
  float builtDensity = 0, builtFriction = 0, builtRestitution = 0;
  // The static body's pose as last synced.
  Vec3 syncedPosition{0.0f};
  Quat syncedRotation = identityQuat();
  float syncedAngle = 0;
  std::uint32_t queryStamp = 0;
};
}  // namespace detail

// A 2D shape on its entity. It belongs to the Rigidbody2D of its entity or of the nearest parent that has
// one; without any it stands as a static shape that follows its transform. Shapes scale with the entity's
// scale; a shape scaled to nothing has no contacts. isTrigger makes it report overlaps (trigger handlers)
// instead of colliding. The fields may be changed at any time; the change takes effect at the next physics
// step or query. A collider on an inactive entity, or on a template, is not in the physics world.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset{0.0f};
  int layer = 0;  // index of a PhysicsWorld layer; 0 is "Default"
  float density = 1.0f;
  float friction = 0.2f;
  float restitution = 0.0f;

  // The body it is part of (null when static or not yet in the physics world).
  Rigidbody2D* attachedRigidbody() const { return link_.rigidbody; }
  // Changes each time the collider enters the physics world (0 while it is not in it).
  std::uint32_t serial() const { return link_.serial; }
  bool inPhysicsWorld() const { return link_.serial != 0; }

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~Collider2D() override;

  virtual void describe(detail::ShapeDesc& out) const = 0;

 private:
  friend class PhysicsWorld;
  void leave();
  detail::Fresh<detail::ColliderLink> link_;
};

template <class T>
struct ColliderOf : Collider2D {
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  void resetFrom(const Component& s) override { detail::resetAs(static_cast<T&>(*this), s); }
  std::uint8_t declaredHooks() const override { return detail::hooksOf<T>(*this); }
};

struct CircleCollider2D final : ColliderOf<CircleCollider2D> {
  float radius = 0.5f;
  void describe(detail::ShapeDesc& out) const override;
};

struct BoxCollider2D final : ColliderOf<BoxCollider2D> {
  Vec2 size{1.0f, 1.0f};
  void describe(detail::ShapeDesc& out) const override;
};

// A chain of straight segments through the points, collided from both sides; with loop the last point
// joins the first (an arena's border). Points closer than 5 mm to the previous one are skipped; fewer than
// two distinct points give no shape (logged once).
struct EdgeCollider2D final : ColliderOf<EdgeCollider2D> {
  std::vector<Vec2> points{Vec2(-0.5f, 0.0f), Vec2(0.5f, 0.0f)};
  bool loop = false;
  void describe(detail::ShapeDesc& out) const override;
};

}  // namespace eng
