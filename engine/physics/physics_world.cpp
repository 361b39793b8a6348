// The Box2D bridge: the step, the sync of transforms and shapes, and the contact reports.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_impl.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
// Solver passes per step: more of them make stacks and crowds firmer, at a higher cost.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Smaller than this (world units) a shape has no extent and no contacts: a collider scaled to nothing.
constexpr float kMinExtent = 0.001f;

b2Vec2 toB2(Vec2 v) { return b2Vec2(v.x, v.y); }
// Counter-clockwise for a positive angle, in radians: (1, 0) turned by pi/2 gives (0, 1).
Vec2 rotate(Vec2 v, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return Vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}
bool alive(const Entity& e) { return e.activeInHierarchy() && !e.destroyPending(); }
b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

namespace detail {

// Turns the x axis by the quaternion and takes the direction of its shadow on the xy plane. A
// quarter turn about z has z = w = 0.7071, so rx = 0, ry = 1 and the angle is pi/2. When the x
// axis points straight along z there is no shadow, and the angle is 0.
float planeAngle(const Quat& q) {
  float rx = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  float ry = 2.0f * (q.x * q.y + q.w * q.z);
  return rx == 0.0f && ry == 0.0f ? 0.0f : std::atan2(ry, rx);
}

Pose2 poseOf(const Transform& t) { return Pose2{t.position(), planeAngle(t.rotation())}; }

}  // namespace detail

// ---------------------------------------------------------------- the service

PhysicsWorld::Impl::Impl(World& w) : world(w) {
  // Box2D keeps this raw pointer and calls back through it, so the Impl must stay at one address
  // while b2 lives.
  b2.SetContactListener(this);
  b2.SetContactFilter(this);
  // A resting body must still notice a static trigger moved onto it, so nothing sleeps.
  b2.SetAllowSleeping(false);
  // Off until a sync finds a body that asks for it.
  b2.SetContinuousPhysics(false);
  // An empty name marks a free slot, so slot 0 is taken from the start.
  layerNames[0] = "Default";
  matrix.fill(kAllLayers);
  begun.reserve(256);
  outbox.reserve(1024);
  scratchProxies.reserve(256);
  scratchPoints.reserve(64);
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}
// Defined here because the unique_ptr can only destroy Impl where its full type is known.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(World& world) { return world.service<PhysicsWorld>(); }

// Handlers run last, outside Step: Box2D forbids creating or destroying bodies and fixtures inside
// its callbacks, and by now the transforms hold the new places.
void PhysicsWorld::fixedStep(World&, float step) {
  Impl& m = *impl_;
  m.sync();
  m.applyForces();
  // Counted before Step, because BeginContact stamps new pairs with this number and
  // collectMessages compares against it.
  ++m.steps;
  m.begun.clear();
  m.b2.Step(step, kVelocityIterations, kPositionIterations);
  m.writeBack();
  m.collectMessages();
  // Handlers may add or remove colliders; the outbox holds plain copies and every message is re-checked.
  for (std::size_t i = 0; i < m.outbox.size(); ++i) m.deliver(m.outbox[i]);
}

// Messages hold raw collider pointers, so none may outlive the scene they came from.
void PhysicsWorld::sceneUnloaded(World&) {
  // Every collider and body went with the scene's entities; only the step's leftovers remain.
  impl_->begun.clear();
  impl_->outbox.clear();
}

void PhysicsWorld::syncTransforms() { impl_->sync(); }

std::size_t PhysicsWorld::bodyCount() const { return static_cast<std::size_t>(impl_->b2.GetBodyCount()); }
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::touchingPairs() const { return impl_->pairs.size(); }
std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

void PhysicsWorld::setGravity(Vec2 g) { impl_->b2.SetGravity(toB2(g)); }
Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->b2.GetGravity();
  return Vec2(g.x, g.y);
}

// ---------------------------------------------------------------- layers

int PhysicsWorld::addLayer(std::string_view name) {
  Impl& m = *impl_;
  if (name.empty()) {
    m.world.log().error("PHYSICS: a layer needs a name");
    return -1;
  }
  int found = layer(name);
  if (found >= 0) return found;
  // Starts at 1: slot 0 is Default, which the lookup above has already covered.
  for (int i = 1; i < kLayerCount; ++i)
    if (m.layerNames[i].empty()) {
      m.layerNames[i] = std::string(name);
      return i;
    }
  m.world.log().error("PHYSICS: no room for layer \"" + std::string(name) + "\": all 32 are taken");
  return -1;
}

int PhysicsWorld::layer(std::string_view name) const {
  // Free slots are skipped, otherwise an empty name would match the first of them.
  for (int i = 0; i < kLayerCount; ++i)
    if (!impl_->layerNames[i].empty() && impl_->layerNames[i] == name) return i;
  return -1;
}

const std::string& PhysicsWorld::layerName(int layer) const {
  // Gives the returned reference something that lives on when the layer is out of range.
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? impl_->layerNames[layer] : none;
}

LayerMask PhysicsWorld::maskOf(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view n : names) {
    int i = layer(n);
    if (i < 0)
      impl_->world.log().error("PHYSICS: no layer named \"" + std::string(n) + "\"");
    else
      mask |= layerBit(i);
  }
  return mask;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (!layerBit(a) || !layerBit(b)) {
    impl_->world.log().error("PHYSICS: setLayerCollision with a layer outside 0..31");
    return;
  }
  Impl& m = *impl_;
  // Nothing to change, so the walk over every fixture below is spared.
  if (((m.matrix[a] & layerBit(b)) != 0) == collide) return;
  if (collide) {
    // Both rows are written so the matrix stays symmetric; ShouldCollide and layersCollide read
    // just one of them.
    m.matrix[a] |= layerBit(b);
    m.matrix[b] |= layerBit(a);
  } else {
    m.matrix[a] &= ~layerBit(b);
    m.matrix[b] &= ~layerBit(a);
  }
  // Pairs already in contact are filtered again at the next step.
  for (b2Body* body = m.b2.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return layerBit(a) && layerBit(b) && (impl_->matrix[a] & layerBit(b)) != 0;
}

LayerMask PhysicsWorld::collisionMask(int layer) const { return layerBit(layer) ? impl_->matrix[layer] : 0; }

// Replaces Box2D's own category and mask filter. It reads the layer the fixtures were built with,
// which validLayer has checked, so it is a valid index; a changed layer field counts once the next
// sync has rebuilt the collider.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider2D* a = detail::colliderOf(fa);
  const Collider2D* b = detail::colliderOf(fb);
  return (matrix[a->link_.builtLayer] & layerBit(b->link_.builtLayer)) != 0;
}

// Writes the correction back to the field as well. Were it left at 40, say, it would differ from
// the built layer 0 at each sync, and the collider would be rebuilt and the error logged again
// every time.
int PhysicsWorld::Impl::validLayer(Collider2D& c) {
  if (layerBit(c.layer)) return c.layer;
  world.log().error("PHYSICS: collider on \"" + c.entity().name() + "\" has layer " + std::to_string(c.layer) +
                      ", outside 0..31; using Default");
  c.layer = 0;
  return 0;
}

// ---------------------------------------------------------------- contacts

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
  Collider2D* a = detail::colliderOf(contact->GetFixtureA());
  Collider2D* b = detail::colliderOf(contact->GetFixtureB());
  // Box2D may give the two fixtures in either order; the lower serial first makes one key for the
  // pair.
  if (a->link_.serial > b->link_.serial) std::swap(a, b);
  std::uint32_t sa = a->link_.serial, sb = b->link_.serial;
  if (detail::ContactPair* p = pairs.find(sa, sb)) {
    ++p->touching;  // another piece of the same two colliders: still one contact
    return;
  }
  pairs.insert(detail::ContactPair{sa, sb, a, b, 1, steps});
  // The trigger flag is a placeholder here; collectMessages fills it in for the whole outbox.
  begun.push_back(Message{a, b, sa, sb, false, true});
}

// Also runs outside a step, when a touching fixture is destroyed. A circle on the corner of an
// edge collider touches two segments: the count goes 2, 1, 0, and the pair is erased at 0.
void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
  Collider2D* a = detail::colliderOf(contact->GetFixtureA());
  Collider2D* b = detail::colliderOf(contact->GetFixtureB());
  if (a->link_.serial > b->link_.serial) std::swap(a, b);
  detail::ContactPair* p = pairs.find(a->link_.serial, b->link_.serial);
  if (p && --p->touching <= 0) pairs.erase(a->link_.serial, b->link_.serial);
}

// Puts the enters ahead of the stays. A pair stamped 7 fails 7 < 7 in step 7 and passes 7 < 8 in
// step 8, so its first stay comes one step after its enter.
void PhysicsWorld::Impl::collectMessages() {
  outbox.clear();
  for (const Message& m : begun) outbox.push_back(m);
  // A pair that began in this step is reported as begun only; it lasts from the next step on.
  for (const detail::ContactPair& p : pairs.pairs())
    if (p.beganStep < steps) outbox.push_back(Message{p.ca, p.cb, p.a, p.b, false, false});
  // A single trigger is enough to make the contact a trigger contact. The built flag is used
  // because it is what the fixtures had during the step.
  for (Message& m : outbox) m.trigger = m.a->link_.builtTrigger || m.b->link_.builtTrigger;
}

void PhysicsWorld::Impl::deliver(const Message& m) {
  Entity& ea = m.a->entity();
  Entity& eb = m.b->entity();
  // A handler may deactivate, destroy or remove either side; after that nothing more is said about the pair.
  auto valid = [&] {
    // removeCollider sets the serial to 0 and addCollider gives a new one, so a collider removed
    // by a handler fails this test even if it was added again at once.
    return m.a->link_.serial == m.sa && m.b->link_.serial == m.sb && alive(ea) && alive(eb);
  };
  // A lasting contact is said only to components that listen for it: most pairs (monsters in a crowd) have
  // none, and the others' handlers do nothing.
  const std::uint8_t stay = m.trigger ? Component::kTriggerStayHandler : Component::kCollisionStayHandler;
  auto listens = [stay](const Entity& e) { return (e.componentHooks() & stay) != 0; };
  if (!m.enter && !listens(ea) && !listens(eb)) return;
  auto sendAll = [&](Entity& to, Entity& other) {
    const auto& comps = to.components();
    // Walked by index with the size read anew each round, because a handler may add or remove
    // components and move the list's storage.
    for (std::size_t i = 0; i < comps.size(); ++i) {
      if (!valid()) return false;
      Component* c = comps[i].get();
      // A component that has not started yet misses the message; it is not kept for later.
      if (!c->enabled() || !c->started()) continue;
      if (!m.enter && !(c->hooks() & stay)) continue;
      if (m.trigger)
        m.enter ? c->onTriggerEnter2D(other) : c->onTriggerStay2D(other);
      else
        m.enter ? c->onCollisionEnter2D(other) : c->onCollisionStay2D(other);
    }
    return true;
  };
  // The side with the lower serial hears first. If one of its handlers ends the pair's validity,
  // the other side is not told.
  if (sendAll(ea, eb)) sendAll(eb, ea);
}

// ---------------------------------------------------------------- forces and write-back

void PhysicsWorld::Impl::applyForces() {
  // Box2D clears a body's forces after each step, so a constant force is handed over again every
  // time.
  for (ConstantForce2D* f : forces) {
    if (!f->isActiveAndEnabled()) continue;
    // The body component is remembered in a handle that reads as null once empty, so the lookup on
    // the entity is repeated only while there is none.
    Rigidbody2D* rb = f->link_.body.get();
    if (!rb) {
      rb = f->entity().get<Rigidbody2D>();
      f->link_.body = rb;
    }
    if (!rb || !rb->link_.body || rb->bodyType != BodyType::Dynamic) continue;
    b2Body* body = rb->link_.body;
    // The relative part turns with the body: at 90 degrees, force (1, 0) and relativeForce (2, 0)
    // add up to (1, 2).
    Vec2 total = f->force + rotate(f->relativeForce, body->GetAngle());
    if (total.x != 0.0f || total.y != 0.0f) body->ApplyForceToCenter(toB2(total), true);
    if (f->torque != 0.0f) body->ApplyTorque(f->torque, true);
  }
}

// Must run before the next sync, which would take an older transform for a move by the game and
// put the body back.
void PhysicsWorld::Impl::writeBack() {
  for (Rigidbody2D* rb : bodies) {
    detail::BodyLink& L = rb->link_;
    // Static bodies are moved by the game alone, so there is nothing to bring back.
    if (!L.body || L.type == BodyType::Static) continue;
    b2Vec2 p = L.body->GetPosition();
    float angle = L.body->GetAngle();
    bool moved = p.x != L.syncedPosition.x || p.y != L.syncedPosition.y;
    // With frozen rotation the transform's own turn is left as the game set it.
    bool turned = !rb->freezeRotation && angle != L.syncedAngle;
    if (!moved && !turned) continue;
    Transform& t = rb->transform();
    // Box2D has no depth, so z is carried over from the last agreed position.
    if (moved) t.setPosition(Vec3(p.x, p.y, L.syncedPosition.z));
    if (turned) t.setRotation(quatFromZDegrees(angle * kRad2Deg));
    // Read back what the transform holds, so that the next sync does not take rounding for a move; the
    // body keeps its own exact angle.
    L.syncedPosition = t.position();
    if (turned) {
      L.syncedRotation = t.rotation();
      L.syncedAngle = angle;
    }
  }
}

// ---------------------------------------------------------------- sync of transforms and shapes

void PhysicsWorld::Impl::sync() {
  // Counted afresh by syncBody, so continuous physics goes off again when the last such body is
  // gone.
  continuousBodies = 0;
  // Bodies go first: a new body type must be in place when a collider's rebuild applies the mass.
  for (Rigidbody2D* rb : bodies) syncBody(*rb);
  for (Collider2D* c : colliders) syncCollider(*c);
  // The swept pass costs a sixth of a crowded step; slow bodies (and teleported ones) gain nothing from it.
  if (b2.GetContinuousPhysics() != (continuousBodies > 0)) b2.SetContinuousPhysics(continuousBodies > 0);
}

void PhysicsWorld::Impl::syncBody(Rigidbody2D& rb) {
  detail::BodyLink& L = rb.link_;
  b2Body* body = L.body;
  if (!body) return;
  if (rb.bodyType != L.type) {
    body->SetType(toB2(rb.bodyType));
    L.type = rb.bodyType;
    // SetType makes Box2D work out the mass from the fixtures again; -1 differs from any usual
    // mass, so applyMass runs below.
    L.mass = -1;
  }
  // In this and the next lines the assignment inside the argument records the value Box2D now has,
  // so an unchanged field costs one comparison.
  if (rb.linearDrag != L.linearDrag) body->SetLinearDamping(L.linearDrag = rb.linearDrag);
  if (rb.angularDrag != L.angularDrag) body->SetAngularDamping(L.angularDrag = rb.angularDrag);
  if (rb.gravityScale != L.gravityScale) body->SetGravityScale(L.gravityScale = rb.gravityScale);
  if (rb.freezeRotation != L.freezeRotation) body->SetFixedRotation(L.freezeRotation = rb.freezeRotation);
  if (rb.continuous != L.continuous) body->SetBullet(L.continuous = rb.continuous);
  if (rb.continuous) ++continuousBodies;
  if (rb.mass != L.mass) applyMass(rb);

  // Comparing the rotation itself spares an atan2 per body per sync when nothing turned.
  const Transform& t = rb.transform();
  Vec3 position = t.position();
  Quat rotation = t.rotation();
  // writeBack left these equal to the transform, so a difference means the game moved it. The
  // teleport keeps the body's velocity.
  if (position != L.syncedPosition || rotation != L.syncedRotation) {
    // A pure move keeps the body's exact angle. A body that has spun to 7 radians stays at 7,
    // where the quaternion would give about 0.717.
    if (rotation != L.syncedRotation) L.syncedAngle = detail::planeAngle(rotation);
    body->SetTransform(b2Vec2(position.x, position.y), L.syncedAngle);
    L.syncedPosition = position;
    L.syncedRotation = rotation;
  }
}

// Box2D recomputes mass from densities when fixtures come or go, so this is called again after
// such changes to put the chosen mass back.
void PhysicsWorld::Impl::applyMass(Rigidbody2D& rb) {
  b2Body* body = rb.link_.body;
  // Recorded even when nothing is applied below, so that syncBody does not try again at each sync.
  rb.link_.mass = rb.mass;
  if (!body || body->GetType() != b2_dynamicBody || rb.mass <= 0.0f) return;
  b2MassData md;
  body->GetMassData(&md);
  // Inertia grows in proportion to mass: mass 2 and inertia 3 set to mass 10 give inertia 15. A
  // body without mass so far has no ratio to scale by and gets 0.
  md.I = md.mass > 0.0f ? md.I * (rb.mass / md.mass) : 0.0f;
  md.mass = rb.mass;
  body->SetMassData(&md);
}

// The nearest one wins, starting with the collider's own entity. A Rigidbody2D that has no Box2D
// body at the moment is passed over in favour of one higher up.
Rigidbody2D* PhysicsWorld::Impl::findRigidbody(Collider2D& c) const {
  for (Entity* e = &c.entity(); e; e = e->parent())
    if (auto* rb = e->get<Rigidbody2D>(); rb && rb->link_.body) return rb;
  return nullptr;
}

namespace {
// Compares just the fields that matter to the kind. Points are compared by content with the stored
// copy, since the game may edit the list in place.
bool sameShape(const detail::ShapeDesc& now, const detail::ColliderLink& L) {
  const detail::ShapeDesc& was = L.built;
  if (now.kind != was.kind || now.offset != was.offset) return false;
  switch (now.kind) {
    case ShapeProxy::Kind::Circle: return now.radius == was.radius;
    case ShapeProxy::Kind::Box: return now.size == was.size;
    case ShapeProxy::Kind::Segment: return now.loop == was.loop && *now.points == L.builtPoints;
  }
  return false;
}
}  // namespace

// Works out what the shape should be now, compares it with what was last built, and rebuilds on
// any difference. A collider without a rigidbody that merely moved keeps its fixtures and has its
// own body teleported.
void PhysicsWorld::Impl::syncCollider(Collider2D& c) {
  detail::ColliderLink& L = c.link_;
  Entity& e = c.entity();
  detail::ShapeDesc desc;
  c.describe(desc);
  Vec3 s3 = e.transform().lossyScale();
  Vec2 scale(s3.x, s3.y);

  // The climb through the parents is done only for a dirty collider; addCollider, addBody and
  // removeBody set that mark.
  Rigidbody2D* rb = L.dirty ? findRigidbody(c) : L.rigidbody;
  Vec2 relPos(0.0f);
  float relAngle = 0;
  if (rb && &rb->entity() != &e) {
    // A child's shape sits on its parent's body, where the child stands relative to it.
    detail::Pose2 bodyPose = detail::poseOf(rb->transform());
    detail::Pose2 own = detail::poseOf(e.transform());
    // The offset is turned back into the body's frame: body at (10, 0) turned by 90 degrees and
    // child at (10, 2) give (0, 2), then (2, 0).
    relPos = rotate(Vec2(own.position - bodyPose.position), -bodyPose.angle);
    relAngle = own.angle - bodyPose.angle;
  }
  bool changed = L.dirty || !sameShape(desc, L) || scale != L.builtScale || relPos != L.builtRelPosition ||
                 relAngle != L.builtRelAngle || c.isTrigger != L.builtTrigger || c.layer != L.builtLayer ||
                 c.density != L.builtDensity || c.friction != L.builtFriction ||
                 c.restitution != L.builtRestitution;
  if (changed) rebuild(c, rb, desc, scale, relPos, relAngle);

  // Comes after the rebuild, which may have made or destroyed this body; a new one already agrees
  // with the transform.
  if (L.ownBody) {
    const Transform& t = e.transform();
    Vec3 position = t.position();
    Quat rotation = t.rotation();
    if (position != L.syncedPosition || rotation != L.syncedRotation) {
      if (rotation != L.syncedRotation) L.syncedAngle = detail::planeAngle(rotation);
      L.ownBody->SetTransform(b2Vec2(position.x, position.y), L.syncedAngle);
      L.syncedPosition = position;
      L.syncedRotation = rotation;
    }
  }
}

// Touching contacts end here through EndContact. If the rebuilt shape still touches, the next step
// reports a new enter. Box2D also recomputes the body's mass, so callers apply it again.
void PhysicsWorld::Impl::destroyFixtures(Collider2D& c) {
  detail::ColliderLink& L = c.link_;
  for (b2Fixture* f : L.fixtures) L.body->DestroyFixture(f);
  L.fixtures.clear();
}

void PhysicsWorld::Impl::rebuild(Collider2D& c, Rigidbody2D* rb, const detail::ShapeDesc& desc, Vec2 scale,
                                 Vec2 relPos, float relAngle) {
  detail::ColliderLink& L = c.link_;
  // Kept for the end, where the body left behind needs its mass put back.
  Rigidbody2D* oldRb = L.rigidbody;
  // Must come before L.body changes, because the fixtures can only be destroyed through the body
  // that owns them.
  destroyFixtures(c);
  // A collider that joins a rigidbody no longer needs the static body it stood on.
  if (rb && L.ownBody) {
    b2.DestroyBody(L.ownBody);
    L.ownBody = nullptr;
  }
  if (rb) {
    L.body = rb->link_.body;
  } else {
    if (!L.ownBody) {
      detail::Pose2 pose = detail::poseOf(c.transform());
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(pose.position.x, pose.position.y);
      def.angle = pose.angle;
      L.ownBody = b2.CreateBody(&def);
      L.syncedPosition = pose.position;
      L.syncedRotation = c.transform().rotation();
      L.syncedAngle = pose.angle;
    }
    L.body = L.ownBody;
  }
  L.rigidbody = rb;
  L.built = desc;
  // The pointer leads to the live collider's list, so the points are copied and the pointer
  // dropped.
  L.built.points = nullptr;
  if (desc.points) L.builtPoints = *desc.points;
  L.builtScale = scale;
  L.builtRelPosition = relPos;
  L.builtRelAngle = relAngle;
  L.builtTrigger = c.isTrigger;
  // Settled before the fixtures exist, since the contact filter reads it from the link.
  L.builtLayer = validLayer(c);
  L.builtDensity = c.density;
  L.builtFriction = c.friction;
  L.builtRestitution = c.restitution;
  L.dirty = false;
  buildFixtures(c, desc, scale, relPos, relAngle);
  if (rb) applyMass(*rb);
  if (oldRb && oldRb != rb && oldRb->link_.body) applyMass(*oldRb);
}

// May leave the collider with no fixtures at all, when it is too small or has too few points. It
// stays registered and is tried again at its next rebuild.
void PhysicsWorld::Impl::buildFixtures(Collider2D& c, const detail::ShapeDesc& desc, Vec2 scale, Vec2 relPos,
                                       float relAngle) {
  detail::ColliderLink& L = c.link_;
  // Scale, then turn, then shift: (1, 0) with scale (2, 2), a relative angle of 90 degrees and
  // relPos (5, 0) becomes (2, 0), (0, 2), (5, 2).
  auto place = [&](Vec2 local) { return toB2(relPos + rotate(local * scale, relAngle)); };
  b2FixtureDef def;
  def.density = std::max(c.density, 0.0f);
  def.friction = c.friction;
  def.restitution = c.restitution;
  def.isSensor = c.isTrigger;
  // The way back from a fixture to its collider in the contact callbacks, so the collider must not
  // move in memory while it has fixtures.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // CreateFixture clones the shape, so the local shapes below may go out of scope.
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    L.fixtures.push_back(L.body->CreateFixture(&def));
  };

  switch (desc.kind) {
    case ShapeProxy::Kind::Circle: {
      // Box2D has no ellipses, so the larger scale decides: radius 0.5 with scale (2, -3) gives
      // 1.5.
      float r = std::abs(desc.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
      if (r < kMinExtent) return;
      b2CircleShape shape;
      shape.m_p = place(desc.offset);
      shape.m_radius = r;
      add(shape);
      return;
    }
    case ShapeProxy::Kind::Box: {
      // SetAsBox takes half sizes, and a mirrored scale must not make them negative: size (2, 1)
      // with scale (-3, 1) gives 3 and 0.5.
      float hx = std::abs(desc.size.x * scale.x) * 0.5f, hy = std::abs(desc.size.y * scale.y) * 0.5f;
      if (hx < kMinExtent || hy < kMinExtent) return;
      b2PolygonShape shape;
      shape.SetAsBox(hx, hy, place(desc.offset), relAngle);
      add(shape);
      return;
    }
    case ShapeProxy::Kind::Segment: {
      scratchPoints.clear();
      for (Vec2 p : *desc.points) {
        b2Vec2 v = place(desc.offset + p);
        // Points within the slop of the last one kept are dropped, as they would make edges of
        // almost no length.
        if (scratchPoints.empty() || b2DistanceSquared(v, scratchPoints.back()) > b2_linearSlop * b2_linearSlop)
          scratchPoints.push_back(v);
      }
      bool loop = desc.loop && scratchPoints.size() >= 3;
      // A list that repeats its first point at the end would otherwise add an empty closing edge.
      if (loop && b2DistanceSquared(scratchPoints.front(), scratchPoints.back()) <= b2_linearSlop * b2_linearSlop)
        scratchPoints.pop_back();
      if (scratchPoints.size() < 2) {
        // A collider scaled to nothing collapses its points as expected, so that case is not
        // logged.
        if (std::abs(scale.x) >= kMinExtent && std::abs(scale.y) >= kMinExtent)
          world.log().error("PHYSICS: edge collider on \"" + c.entity().name() +
                            "\" needs at least two distinct points; it has no shape");
        return;
      }
      std::size_t n = scratchPoints.size();
      // Points A, B, C, D give four edges as a loop, the last from D back to A through the modulo,
      // and three when open.
      std::size_t segments = loop ? n : n - 1;
      for (std::size_t i = 0; i < segments; ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(scratchPoints[i], scratchPoints[(i + 1) % n]);
        add(shape);
      }
      return;
    }
  }
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::addCollider(Collider2D& c) {
  detail::ColliderLink& L = c.link_;
  // A serial other than 0 means the collider is already registered.
  if (L.serial) return;
  Impl& m = *impl_;
  L.physics = this;
  L.serial = m.nextSerial++;
  // 0 is reserved for unregistered colliders, so the counter skips it when it wraps.
  if (m.nextSerial == 0) m.nextSerial = 1;
  L.slot = m.colliders.size();
  // No fixtures yet: the next sync finds the body and builds them.
  L.dirty = true;
  m.colliders.push_back(&c);
}

void PhysicsWorld::removeCollider(Collider2D& c) {
  detail::ColliderLink& L = c.link_;
  if (!L.serial) return;
  Impl& m = *impl_;
  // Box2D reports the end of its touching contacts while the fixtures go; the serial must still be valid.
  m.destroyFixtures(c);
  if (L.ownBody) m.b2.DestroyBody(L.ownBody);
  if (L.rigidbody && L.rigidbody->link_.body) m.applyMass(*L.rigidbody);
  L.ownBody = nullptr;
  L.body = nullptr;
  L.rigidbody = nullptr;
  // The last collider fills the gap, so removal needs no shifting: taking A from A, B, C leaves C,
  // B. If this one is the last, it just overwrites itself.
  Collider2D* last = m.colliders.back();
  m.colliders[L.slot] = last;
  last->link_.slot = L.slot;
  m.colliders.pop_back();
  L.serial = 0;
  L.dirty = true;
}

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  detail::BodyLink& L = rb.link_;
  if (L.body) return;
  Impl& m = *impl_;
  detail::Pose2 pose = detail::poseOf(rb.transform());
  b2BodyDef def;
  def.type = toB2(rb.bodyType);
  def.position.Set(pose.position.x, pose.position.y);
  def.angle = pose.angle;
  // Set before the body existed, or saved by removeBody, so a body that is taken away and added
  // again keeps its motion.
  def.linearVelocity = toB2(rb.pendingVelocity_);
  def.angularVelocity = rb.pendingAngularVelocity_ * kDeg2Rad;
  def.linearDamping = rb.linearDrag;
  def.angularDamping = rb.angularDrag;
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = rb.freezeRotation;
  def.bullet = rb.continuous;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  L.physics = this;
  L.body = m.b2.CreateBody(&def);
  L.slot = m.bodies.size();
  // Records the pose the body is created with, so the next sync does not see a teleport.
  L.syncedPosition = pose.position;
  L.syncedRotation = rb.transform().rotation();
  L.syncedAngle = pose.angle;
  L.type = rb.bodyType;
  L.linearDrag = rb.linearDrag;
  L.angularDrag = rb.angularDrag;
  L.gravityScale = rb.gravityScale;
  L.freezeRotation = rb.freezeRotation;
  L.continuous = rb.continuous;
  // Makes the next sync apply the mass, as the body has no fixtures of its own yet.
  L.mass = -1;
  m.bodies.push_back(&rb);
  // Colliders below may have stood alone until now: they move onto this body at the next sync.
  rb.entity().forEachInChildren<Collider2D>([](Collider2D& c) { c.link_.dirty = true; }, true);
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  detail::BodyLink& L = rb.link_;
  if (!L.body) return;
  Impl& m = *impl_;
  // Read while the body still exists, for addBody to start from.
  rb.pendingVelocity_ = rb.velocity();
  rb.pendingAngularVelocity_ = rb.angularVelocity();
  // Its colliders' fixtures go with the body; they find a new home at the next sync.
  for (Collider2D* c : m.colliders)
    if (c->link_.rigidbody == &rb) {
      c->link_.fixtures.clear();
      c->link_.body = nullptr;
      c->link_.rigidbody = nullptr;
      c->link_.dirty = true;
    }
  // Contacts end during this call, and EndContact still finds the pairs because the colliders keep
  // their serials.
  m.b2.DestroyBody(L.body);
  L.body = nullptr;
  Rigidbody2D* last = m.bodies.back();
  m.bodies[L.slot] = last;
  last->link_.slot = L.slot;
  m.bodies.pop_back();
}

void PhysicsWorld::addForce(ConstantForce2D& f) {
  // A set physics pointer is the mark of being registered; removeForce clears it.
  if (f.link_.physics) return;
  f.link_.physics = this;
  f.link_.slot = impl_->forces.size();
  impl_->forces.push_back(&f);
}

void PhysicsWorld::removeForce(ConstantForce2D& f) {
  if (f.link_.physics != this) return;
  auto& forces = impl_->forces;
  ConstantForce2D* last = forces.back();
  forces[f.link_.slot] = last;
  last->link_.slot = f.link_.slot;
  forces.pop_back();
  f.link_.physics = nullptr;
}

}  // namespace eng
