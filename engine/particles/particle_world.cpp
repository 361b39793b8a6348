// The particle phase: every system's step, the collisions against the physics world's colliders, the hits.
#include "engine/particles/particle_world.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/quality.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Steps the registered particle systems once a frame, tests their particles against nearby
// colliders and passes on the hits. Systems sit in systems_ and remember their slot; one that
// leaves turns into a null, which is cleared before the frame's loops. The order is advance,
// collide, finish, stop actions, report. The collision pass fills shapes_ and builds a grid whose
// indices point into it, so shapes_ must not change until the last system is tested. Hits gather
// in hits_ and reach components only after the loops over systems end.
bool alive(const Entity& e) { return e.activeInHierarchy() && !e.destroyPending(); }

// One test shared by the loops that measure the area, clear old touches and run the hits, so they
// agree on which systems take part.
bool collidesNow(const ParticleSystem& s) {
  return s.collision.enabled && !s.hidden() && s.particleCount() > 0 && s.isActiveAndEnabled();
}

// Covers the whole path of the frame, so a fast particle cannot skip a thin shape: from (0,0) to
// (3,1) with r 0.5 gives (-0.5,-0.5) to (3.5,1.5).
Aabb sweptBox(const Particle& p, float r) {
  Vec2 now(p.position.x, p.position.y);
  return Aabb{glm::min(p.previous, now) - Vec2(r), glm::max(p.previous, now) + Vec2(r)};
}

// Unused entries are 0, the serial of a collider that is not registered, so they match no
// registered one.
bool touches(const Particle& p, std::uint32_t serial) {
  for (std::uint32_t t : p.touching)
    if (t == serial) return true;
  return false;
}

}  // namespace

ParticleWorld::ParticleWorld(World& world) : world_(world) {
  hits_.reserve(1024);
  shapes_.reserve(512);
}

ParticleWorld& ParticleWorld::of(World& world) { return world.service<ParticleWorld>(); }

void ParticleWorld::add(ParticleSystem& s) {
  // A system that still holds its slot is not added twice.
  if (s.rt_.service == this && s.rt_.slot < systems_.size() && systems_[s.rt_.slot] == &s) return;
  s.rt_.slot = systems_.size();
  systems_.push_back(&s);
}

void ParticleWorld::remove(ParticleSystem& s) {
  if (s.rt_.slot < systems_.size() && systems_[s.rt_.slot] == &s) {
    // Setting null instead of erasing keeps the slot numbers of the other systems valid.
    systems_[s.rt_.slot] = nullptr;
    holes_ = true;
  }
}

std::size_t ParticleWorld::systemCount() const {
  return static_cast<std::size_t>(std::count_if(systems_.begin(), systems_.end(), [](auto* s) { return s; }));
}

std::size_t ParticleWorld::liveParticles() const {
  std::size_t n = 0;
  for (const ParticleSystem* s : systems_)
    if (s) n += s->particleCount();
  return n;
}

void ParticleWorld::compact() {
  if (!holes_) return;
  std::erase(systems_, nullptr);
  // Erasing shifts later systems down: in [A, null, C], C moves from slot 2 to 1. With the old
  // number, remove would not find it.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->rt_.slot = i;
  holes_ = false;
}

void ParticleWorld::particles(World&, float dt) {
  // Cleared before the dt test, so a paused frame counts no hits instead of keeping the last
  // frame's.
  hits_.clear();
  const auto* quality = world_.findService<platform::Quality>();
  decorative_ = quality ? quality->level().decorativeParticles : 1.0f;
  if (dt <= 0.0f) return;
  compact();
  // Entries are used without a null check because compact has just run. A negative simulationSpeed
  // gives a step of 0.
  for (ParticleSystem* s : systems_)
    if (s->isActiveAndEnabled()) s->advance(dt * std::max(s->main.simulationSpeed, 0.0f));
  collide();
  stopped_.clear();
  for (ParticleSystem* s : systems_) {
    if (!s->isActiveAndEnabled()) continue;
    s->finishFrame();
    if (s->rt_.stopActionDue && !s->rt_.playing && s->rt_.particles.empty() &&
        s->main.stopAction != StopAction::None) {
      s->rt_.stopActionDue = false;
      stopped_.push_back(s);
    }
  }
  // Stop actions and reports run game code, which may start, stop or deactivate systems: after the loops.
  for (ParticleSystem* s : stopped_) {
    if (s->main.stopAction == StopAction::Destroy)
      world_.destroy(s->entity());
    else
      s->entity().setActive(false);
  }
  report();
}

// ---------------------------------------------------------------- collisions

void ParticleWorld::collide() {
  auto* physics = world_.findService<PhysicsWorld>();
  if (!physics) return;
  // One box around every colliding particle's path, and the layers any of them collides with.
  Aabb area;
  // A default box is the point (0,0); growing it would stretch the area to the origin, so the
  // first box replaces it.
  bool any = false;
  LayerMask mask = 0;
  for (ParticleSystem* s : systems_) {
    if (!collidesNow(*s)) continue;
    mask |= s->collision.collidesWith;
    float r = std::max(s->collision.radius, 0.0f);
    for (const Particle& p : s->rt_.particles) {
      Aabb b = sweptBox(p, r);
      if (any)
        area.grow(b);
      else
        area = b;
      any = true;
    }
  }
  if (!any) return;

  // The physics world catches up with this frame's moves once; the query itself then needs no sync.
  shapes_.clear();
  if (mask != 0) physics->syncTransforms();
  bool autoSync = physics->autoSyncTransforms;
  physics->autoSyncTransforms = false;
  if (mask != 0) physics->queryAabb(area, mask, shapes_);
  physics->autoSyncTransforms = autoSync;
  std::erase_if(shapes_, [](const ShapeProxy& s) { return !alive(s.collider->entity()); });
  if (shapes_.empty() || mask == 0) {
    // Nothing to touch: every particle has left whatever it was inside.
    for (ParticleSystem* s : systems_)
      if (collidesNow(*s))
        for (Particle& p : s->rt_.particles) std::fill(std::begin(p.touching), std::end(p.touching), 0u);
    return;
  }
  grid_.build(shapes_, area);
  for (ParticleSystem* s : systems_)
    if (collidesNow(*s)) collide(*s);
}

void ParticleWorld::collide(ParticleSystem& s) {
  const CollisionModule& cm = s.collision;
  Entity* emitter = &s.entity();
  float r = std::max(cm.radius, 0.0f);
  for (Particle& p : s.rt_.particles) {
    if (p.remaining <= 0.0f) continue;
    Vec2 now(p.position.x, p.position.y);
    std::uint32_t inside[4] = {0, 0, 0, 0};
    int n = 0;
    Aabb path = sweptBox(p, r);
    grid_.visit(path, [&](std::uint32_t index) {
      const ShapeProxy& shape = shapes_[index];
      // The query used the layers of all colliding systems together, so each system must filter by
      // its own mask here.
      if (!shape.bounds.overlaps(path) || !(cm.collidesWith & layerBit(shape.layer))) return true;
      Entity* target = &shape.collider->entity();
      if (target == emitter || !shape.overlapsSweptCircle(p.previous, now, r)) return true;
      for (int i = 0; i < n; ++i)
        if (inside[i] == shape.serial) return true;  // another piece of a collider already touched
      // Four serials fit. A fifth collider is still handled below but not remembered, so it counts
      // as a new touch next frame.
      if (n < 4) inside[n++] = shape.serial;
      if (touches(p, shape.serial)) return true;  // the same touch as last frame
      if (cm.sendCollisionMessages) hits_.push_back(Hit{emitter, target});
      if (cm.lifetimeLoss > 0.0f) {
        // The loss is a share of the starting lifetime: 0.25 of a 2 second life takes 0.5 seconds
        // per new touch.
        p.remaining -= cm.lifetimeLoss * p.startLifetime;
        s.rt_.lostLife = true;
      }
      // Each new touch scales what is left: with dampen 0.5, two touches in a frame leave a
      // quarter of the velocity.
      p.velocity *= 1.0f - std::clamp(cm.dampen, 0.0f, 1.0f);
      return p.remaining > 0.0f;
    });
    // Copies the zeros too, so a collider the particle has left counts as new when touched again.
    std::copy(std::begin(inside), std::end(inside), std::begin(p.touching));
  }
}

// ---------------------------------------------------------------- reports

void ParticleWorld::report() {
  for (std::size_t h = 0; h < hits_.size(); ++h) {
    Entity& emitter = *hits_[h].emitter;
    Entity& target = *hits_[h].target;
    auto sendAll = [&](Entity& to, Entity& other) {
      const auto& comps = to.components();
      for (std::size_t i = 0; i < comps.size(); ++i) {
        // Tested before each call, as the handler before it may have deactivated or destroyed
        // either entity. Returning false also skips the emitter's side.
        if (!alive(emitter) || !alive(target)) return false;
        Component* c = comps[i].get();
        if (c->enabled() && c->started()) c->onParticleCollision(other);
      }
      return true;
    };
    if (sendAll(target, emitter)) sendAll(emitter, target);
  }
}

}  // namespace eng
