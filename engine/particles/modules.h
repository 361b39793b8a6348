#pragma once
// The setup structs of a ParticleSystem, one per module. Every field is plain and public, with a default
// that makes a visible, harmless effect, so content code sets only what it needs.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/curves.h"
#include "engine/physics/geometry.h"

namespace eng {

// Local: particles move with the entity after they are born (a trail held by a spinning blade). World: once
// born they fly on their own (bullets left behind by a moving emitter).
enum class SimulationSpace : std::uint8_t { Local, World };
// What happens to the entity when the system has stopped and its last particle has died.
enum class StopAction : std::uint8_t { None, Destroy, Disable };

struct MainModule {
  float duration = 5.0f;  // one cycle, seconds (at least 0.05); change it with setDuration while stopped
  bool looping = true;
  FloatRange startDelay = 0.0f;  // before the first cycle, seconds
  FloatRange startLifetime = 5.0f;
  FloatRange startSpeed = 5.0f;  // world units per second
  FloatRange startSize = 1.0f;   // world units
  FloatRange startRotation = 0.0f;  // degrees
  ColorRange startColor = Color{};
  int maxParticles = 1000;  // the pool; emission beyond it is dropped (at most 100,000)
  SimulationSpace simulationSpace = SimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool playOnAwake = true;
  StopAction stopAction = StopAction::None;
  std::uint64_t randomSeed = 0;  // 0: drawn from the World's generator when the system starts
};

struct Burst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
  int cycles = 1;           // how many times it fires in a cycle
  float interval = 0.01f;   // between those times
  float probability = 1.0f;
};

struct EmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<Burst> bursts;
};

enum class ShapeType : std::uint8_t { Cone, Circle, Edge };
// The entity axis a shape emits along, seen in the plane: Right (+x) for objects turned about z, Forward (+z)
// for objects turned with lookAt. An axis that has no extent in the plane falls back to Right.
enum class EmitAxis : std::uint8_t { Right, Up, Forward };

struct ShapeModule {
  bool enabled = true;  // off: every particle starts at the origin, flying along the axis
  ShapeType type = ShapeType::Cone;
  EmitAxis axis = EmitAxis::Right;
  // Cone: particles leave a mouth `radius` wide on each side of the axis and spread up to `angle` degrees
  // from it, the outer ones the most; radius 0 is a point with a random spread.
  float angle = 25.0f;
  float radius = 1.0f;  // cone: half-width of the mouth; circle: radius; edge: half-length
  float radiusThickness = 1.0f;  // circle: 1 fills the disc, 0 emits from the rim only
  float arc = 360.0f;  // circle: degrees, from the axis turning counter-clockwise; particles fly outward
  Vec2 offset{0.0f};   // in the entity's local space
  float rotation = 0.0f;  // degrees, turns the axis (and the edge) in the plane
};
// Edge: a line `radius` long on each side of the origin, across the axis; particles fly along the axis.

struct VelocityOverLifetimeModule {
  bool enabled = false;
  Vec2 linear{0.0f};  // added to each particle's own velocity
  SimulationSpace space = SimulationSpace::Local;  // Local: in the entity's axes
  float orbital = 0.0f;  // degrees per second about the entity's origin, counter-clockwise
  float radial = 0.0f;   // world units per second away from the entity's origin
  Curve speedModifier;   // multiplies the whole velocity over the particle's life
};

struct SizeOverLifetimeModule {
  bool enabled = false;
  Curve size;  // multiplies the start size
};

struct ColorOverLifetimeModule {
  bool enabled = false;
  Gradient color;  // multiplies the start colour
};

struct RotationOverLifetimeModule {
  bool enabled = false;
  FloatRange angularVelocity = 0.0f;  // degrees per second, drawn per particle
};

// Particles touching colliders of the masked layers. Each touch of a particle and a collider sends one
// onParticleCollision to every component of the collider's entity (argument: the emitting entity) and one
// to every component of the emitting entity (argument: the entity hit). A particle that stays inside a
// collider does not send again until it has left it. The emitter's own colliders are never hit.
struct CollisionModule {
  bool enabled = false;
  LayerMask collidesWith = kAllLayers;
  float radius = 0.1f;        // of each particle, world units
  float lifetimeLoss = 0.0f;  // fraction of its start lifetime a particle loses per hit; 1 ends it
  float dampen = 0.0f;        // fraction of its speed lost per hit
  bool sendCollisionMessages = true;
};

}  // namespace eng
