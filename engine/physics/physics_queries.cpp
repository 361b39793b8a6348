// Spatial queries against the colliders, through Box2D's broad-phase tree.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_impl.h"

namespace eng {
namespace {

// Finds colliders in a box, around a circle or at a point, by asking Box2D's tree for fixtures and
// turning each into a plain ShapeProxy in world units. The box query is the base, filtering by
// layer and bounds; the circle and point queries then test the exact shapes it returns. Those two
// share one scratch list, so its contents last only until the next such query. Moved transforms
// are picked up first only while autoSyncTransforms is on.
Vec2 toVec(b2Vec2 v) { return Vec2(v.x, v.y); }

struct Collect final : b2QueryCallback {
  const PhysicsWorld::Impl* impl;
  const Aabb* box;
  LayerMask mask;
  std::vector<ShapeProxy>* out;
  bool ReportFixture(b2Fixture* f) override {
    // Uses the layer the fixture was built with, not the collider's current field. Returning true
    // tells Box2D to go on searching.
    if (!(mask & layerBit(PhysicsWorld::Impl::layerOf(*detail::colliderOf(f))))) return true;
    ShapeProxy s = impl->proxyOf(f);
    // Box2D's tree stores enlarged boxes and can report fixtures that are merely near, so the real
    // bounds are tested again.
    if (s.bounds.overlaps(*box)) out->push_back(s);
    return true;
  }
};

}  // namespace

ShapeProxy PhysicsWorld::Impl::proxyOf(b2Fixture* f) const {
  Collider2D* c = detail::colliderOf(f);
  ShapeProxy s;
  s.collider = c;
  s.serial = c->link_.serial;
  s.layer = c->link_.builtLayer;
  const b2Transform& xf = f->GetBody()->GetTransform();
  switch (f->GetType()) {
    case b2Shape::e_circle: {
      const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
      s.kind = ShapeProxy::Kind::Circle;
      s.a = toVec(b2Mul(xf, circle->m_p));
      s.radius = circle->m_radius;
      s.bounds = Aabb::around(s.a, s.radius);
      break;
    }
    case b2Shape::e_polygon: {
      // Boxes only: SetAsBox gives the corners (-x,-y), (x,-y), (x,y), (-x,y).
      const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
      Vec2 v[4];
      for (int i = 0; i < 4; ++i) v[i] = toVec(b2Mul(xf, poly->m_vertices[i]));
      s.kind = ShapeProxy::Kind::Box;
      // Opposite corners average to the centre at any rotation: (0,0) and (4,2) give (2,1), with
      // half extents (2,1).
      s.a = (v[0] + v[2]) * 0.5f;
      Vec2 ex = v[1] - v[0], ey = v[3] - v[0];
      float lx = glm::length(ex);
      // A box of no width has no direction to normalise; the fallback avoids dividing by zero.
      s.axis = lx > 0.0f ? ex / lx : Vec2(1, 0);
      s.half = Vec2(lx, glm::length(ey)) * 0.5f;
      s.bounds = Aabb{glm::min(glm::min(v[0], v[1]), glm::min(v[2], v[3])),
                      glm::max(glm::max(v[0], v[1]), glm::max(v[2], v[3]))};
      break;
    }
    default: {
      const auto* edge = static_cast<const b2EdgeShape*>(f->GetShape());
      s.kind = ShapeProxy::Kind::Segment;
      s.a = toVec(b2Mul(xf, edge->m_vertex1));
      s.b = toVec(b2Mul(xf, edge->m_vertex2));
      s.bounds = Aabb{glm::min(s.a, s.b), glm::max(s.a, s.b)};
      break;
    }
  }
  return s;
}

void PhysicsWorld::queryAabb(const Aabb& box, LayerMask mask, std::vector<ShapeProxy>& out) {
  out.clear();
  if (autoSyncTransforms) impl_->sync();
  Collect cb;
  cb.impl = impl_.get();
  cb.box = &box;
  cb.mask = mask;
  cb.out = &out;
  b2AABB aabb;
  aabb.lowerBound.Set(box.min.x, box.min.y);
  aabb.upperBound.Set(box.max.x, box.max.y);
  impl_->b2.QueryAABB(&cb, aabb);
}

void PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out) {
  out.clear();
  // A negative radius would turn the box inside out, so it counts as 0.
  radius = std::max(radius, 0.0f);
  Impl& m = *impl_;
  queryAabb(Aabb::around(center, radius), mask, m.scratchProxies);
  // An edge collider has a piece per segment: report the collider once.
  if (++m.queryStamp == 0) m.queryStamp = 1;
  for (const ShapeProxy& s : m.scratchProxies) {
    // The stamp is set only after a real overlap, so one segment that misses does not hide a later
    // segment of the same collider.
    if (s.collider->link_.queryStamp == m.queryStamp || !s.overlapsCircle(center, radius)) continue;
    s.collider->link_.queryStamp = m.queryStamp;
    out.push_back(s.collider);
  }
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, LayerMask mask) {
  Impl& m = *impl_;
  // A box of no size still finds shapes because the bounds test includes touching edges. If
  // several shapes hold the point, the first one reported is returned.
  queryAabb(Aabb::around(point, 0.0f), mask, m.scratchProxies);
  for (const ShapeProxy& s : m.scratchProxies)
    if (s.overlapsCircle(point, 0.0f)) return s.collider;
  return nullptr;
}

}  // namespace eng
