#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace geom {

namespace {
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

float pointSegmentDistance2(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  Vec2 d = p - (a + ab * t);
  return glm::dot(d, d);
}

float segmentSegmentDistance2(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1) {
  Vec2 r = p1 - p0, s = q1 - q0;
  float denom = cross(r, s);
  if (denom != 0.0f) {
    float t = cross(q0 - p0, s) / denom;
    float u = cross(q0 - p0, r) / denom;
    if (t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f) return 0.0f;  // they cross
  }
  // Apart (or parallel): the closest pair always involves an end point.
  return std::min(std::min(pointSegmentDistance2(p0, q0, q1), pointSegmentDistance2(p1, q0, q1)),
                  std::min(pointSegmentDistance2(q0, p0, p1), pointSegmentDistance2(q1, p0, p1)));
}

bool segmentHitsBox(Vec2 p0, Vec2 p1, Vec2 half) {
  // Slab test, one axis at a time.
  float tMin = 0.0f, tMax = 1.0f;
  Vec2 d = p1 - p0;
  for (int i = 0; i < 2; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (p0[i] < -half[i] || p0[i] > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - p0[i]) / d[i];
    float t2 = (half[i] - p0[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  return true;
}

}  // namespace geom

namespace {
// A point in the box's own frame.
Vec2 toBoxLocal(const ShapeProxy& s, Vec2 p) {
  Vec2 d = p - s.a;
  return Vec2(d.x * s.axis.x + d.y * s.axis.y, -d.x * s.axis.y + d.y * s.axis.x);
}
}  // namespace

bool ShapeProxy::overlapsCircle(Vec2 center, float r) const {
  switch (kind) {
    case Kind::Circle: {
      Vec2 d = center - a;
      float rr = r + radius;
      return glm::dot(d, d) <= rr * rr;
    }
    case Kind::Box: {
      Vec2 local = toBoxLocal(*this, center);
      Vec2 d = local - glm::clamp(local, -half, half);
      return glm::dot(d, d) <= r * r;
    }
    case Kind::Segment:
      return geom::pointSegmentDistance2(center, a, b) <= r * r;
  }
  return false;
}

bool ShapeProxy::overlapsSweptCircle(Vec2 p0, Vec2 p1, float r) const {
  switch (kind) {
    case Kind::Circle: {
      float rr = r + radius;
      return geom::pointSegmentDistance2(a, p0, p1) <= rr * rr;
    }
    case Kind::Box:
      // The box grown by r with square corners: a hair generous at the corners, never misses a hit.
      return geom::segmentHitsBox(toBoxLocal(*this, p0), toBoxLocal(*this, p1), half + Vec2(r));
    case Kind::Segment:
      return geom::segmentSegmentDistance2(p0, p1, a, b) <= r * r;
  }
  return false;
}

}  // namespace eng
