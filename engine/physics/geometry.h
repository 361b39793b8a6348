#pragma once
// Plain 2D shapes in world units for the physics queries and the particle collisions. No Box2D here.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

class Collider2D;

// Up to 32 named layers; a mask has bit i set for layer i.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask layerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

struct Aabb {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  static Aabb around(Vec2 center, float radius) { return {center - Vec2(radius), center + Vec2(radius)}; }
  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  void grow(const Aabb& o) {
    min = glm::min(min, o.min);
    max = glm::max(max, o.max);
  }
  Vec2 size() const { return max - min; }
};

// One piece of a collider as it stands in the world: a circle, an oriented box, or a segment (an edge
// collider gives one per segment).
struct ShapeProxy {
  enum class Kind : std::uint8_t { Circle, Box, Segment };

  Collider2D* collider = nullptr;
  std::uint32_t serial = 0;  // the collider's registration number (see Collider2D::serial)
  int layer = 0;
  Kind kind = Kind::Circle;
  Vec2 a{0.0f};     // circle or box centre; segment start
  Vec2 b{0.0f};     // segment end
  Vec2 axis{1, 0};  // box: unit x axis
  Vec2 half{0.0f};  // box: half extents
  float radius = 0;  // circle
  Aabb bounds;

  bool overlapsCircle(Vec2 center, float r) const;
  // The circle of radius r swept from p0 to p1 (a moving particle) touches this piece.
  bool overlapsSweptCircle(Vec2 p0, Vec2 p1, float r) const;
};

namespace geom {
// Squared distance from p to the segment ab.
float pointSegmentDistance2(Vec2 p, Vec2 a, Vec2 b);
// Squared distance between the segments p0p1 and q0q1.
float segmentSegmentDistance2(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1);
// The segment p0p1 passes through the box [-half, half] (box-local coordinates).
bool segmentHitsBox(Vec2 p0, Vec2 p1, Vec2 half);
}  // namespace geom

}  // namespace eng
