// Rigidbody2D, the colliders and ConstantForce2D: they join the World's PhysicsWorld when they start and leave
// it when they are disabled or destroyed. Components of templates never start, so they never join.
#include "engine/physics/physics_impl.h"
#include "engine/scene/world.h"

namespace eng {

// ---------------------------------------------------------------- Rigidbody2D

void Rigidbody2D::start() {
  if (World* w = worldPtr()) PhysicsWorld::of(*w).addBody(*this);
}
void Rigidbody2D::onEnable() {
  // Brings back a body that onDisable took out of the physics world.
  if (World* w = worldPtr()) PhysicsWorld::of(*w).addBody(*this);
}
void Rigidbody2D::onDisable() { detach(); }
void Rigidbody2D::onDestroy() { detach(); }
// Covers a component destroyed without its onDestroy having run.
Rigidbody2D::~Rigidbody2D() { detach(); }

void Rigidbody2D::detach() {
  // A body that never joined has no physics link, so there is nothing to remove.
  if (link_.physics) link_.physics->removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
  // Before a Box2D body exists, the last value set is what callers read back.
  if (!link_.body) return pendingVelocity_;
  b2Vec2 v = link_.body->GetLinearVelocity();
  return Vec2(v.x, v.y);
}

void Rigidbody2D::setVelocity(Vec2 v) {
  // Stored even when a body exists; the body, if there is one, gets the value at once as well.
  pendingVelocity_ = v;
  if (link_.body) link_.body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians, this interface in degrees: a body turning at pi radians per second
  // reads as 180.
  return link_.body ? link_.body->GetAngularVelocity() * kRad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  pendingAngularVelocity_ = degreesPerSecond;
  if (link_.body) link_.body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::addForce(Vec2 force) {
  // Unlike a velocity, a force given before the body exists is dropped, not kept for later. The
  // true wakes a sleeping body.
  if (link_.body) link_.body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
  if (link_.body) link_.body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

Vec2 Rigidbody2D::position() const {
  if (link_.body) {
    b2Vec2 p = link_.body->GetPosition();
    return Vec2(p.x, p.y);
  }
  // Without a body the entity's transform gives the position.
  Vec3 p = transform().position();
  return Vec2(p.x, p.y);
}

// ---------------------------------------------------------------- colliders

void Collider2D::start() {
  if (World* w = worldPtr()) PhysicsWorld::of(*w).addCollider(*this);
}
void Collider2D::onEnable() {
  if (World* w = worldPtr()) PhysicsWorld::of(*w).addCollider(*this);
}
void Collider2D::onDisable() { leave(); }
void Collider2D::onDestroy() { leave(); }
Collider2D::~Collider2D() { leave(); }

void Collider2D::leave() {
  if (link_.physics) link_.physics->removeCollider(*this);
  // Cleared so that a later onDestroy or destructor finds nothing left to remove.
  link_.physics = nullptr;
}

void CircleCollider2D::describe(detail::ShapeDesc& out) const {
  out.kind = ShapeProxy::Kind::Circle;
  out.offset = offset;
  out.radius = radius;
}

void BoxCollider2D::describe(detail::ShapeDesc& out) const {
  out.kind = ShapeProxy::Kind::Box;
  out.offset = offset;
  out.size = size;
}

void EdgeCollider2D::describe(detail::ShapeDesc& out) const {
  out.kind = ShapeProxy::Kind::Segment;
  out.offset = offset;
  out.loop = loop;
  // Only the address is handed out, so the description must not outlive this collider, and later
  // edits to the points show through it.
  out.points = &points;
}

// ---------------------------------------------------------------- ConstantForce2D

void ConstantForce2D::start() {
  if (World* w = worldPtr()) PhysicsWorld::of(*w).addForce(*this);
}
void ConstantForce2D::onDestroy() { leave(); }
ConstantForce2D::~ConstantForce2D() { leave(); }

void ConstantForce2D::leave() {
  // The link is tested first because leave runs from both onDestroy and the destructor, and also
  // for a force that never started.
  if (link_.physics) link_.physics->removeForce(*this);
}

}  // namespace eng
