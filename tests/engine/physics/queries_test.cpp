// Spatial queries and the plain shape tests behind them.
#include <algorithm>

#include "physics_fixture.h"

namespace {

using eng::Entity;
using eng::ShapeProxy;
using eng::Vec2;
using eng::Vec3;
using test::Body;

// The world tests place colliders and ask PhysicsWorld what lies at a point, in a circle or in a
// box, while ShapeTests calls ShapeProxy directly on shapes built by hand, with no world at all.
// In the world tests a frame has to run after a collider is added before queries can find it;
// later moves and deactivation are seen at once. Results are compared by name, by pointer or by
// the world-space numbers in the proxies.
class QueriesTest : public test::PhysicsTest {};

std::vector<std::string> names(const std::vector<eng::Collider2D*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->entity().name());
  // The order of query results is not part of the check, so the names are sorted; duplicates are
  // kept, so a collider found twice would fail.
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(QueriesTest, OverlapCircleFindsEachTouchedColliderOnceByMask) {
  auto& p = physics();
  int monster = p.addLayer("monster"), gem = p.addLayer("gem");
  circle("near", Vec2(1, 0)).get<eng::Collider2D>()->layer = monster;
  circle("far", Vec2(5, 0)).get<eng::Collider2D>()->layer = monster;
  circle("gem", Vec2(0, 1), 0.2f, Body::None, true).get<eng::Collider2D>()->layer = gem;
  // The crate is 1 wide, so its right side is at -0.7, within the query radius of 1 though its
  // centre is not.
  box("crate", Vec2(-1.2f, 0), Vec2(1, 1)).get<eng::Collider2D>()->layer = monster;
  Entity& wall = world.create("wall");
  auto& edge = wall.add<eng::EdgeCollider2D>();
  edge.points = {Vec2(-3, -0.5f), Vec2(0, -0.5f), Vec2(3, -0.5f)};  // two segments under the circle
  steps(1);

  std::vector<eng::Collider2D*> found;
  p.overlapCircle(Vec2(0, 0), 1.0f, p.maskOf({"monster"}), found);
  EXPECT_EQ(names(found), (std::vector<std::string>{"crate", "near"}));
  // found still holds the last answer here, so each query has to replace the list, not add to it.
  // The gem is a trigger and is found like the rest.
  p.overlapCircle(Vec2(0, 0), 1.0f, eng::kAllLayers, found);
  EXPECT_EQ(names(found), (std::vector<std::string>{"crate", "gem", "near", "wall"}));
  p.overlapCircle(Vec2(0, 0), 1.0f, 0, found);
  EXPECT_TRUE(found.empty());
}

TEST_F(QueriesTest, QueriesSeeMovesAndNewCollidersAtOnce) {
  auto& p = physics();
  Entity& m = circle("m", Vec2(0, 0));
  steps(1);
  // No step runs between the move and the queries, and the old place must be empty as well as the
  // new one filled.
  m.transform().setPosition(Vec3(10, 10, 0));
  EXPECT_EQ(p.overlapPoint(Vec2(10, 10), eng::kAllLayers), m.get<eng::Collider2D>());
  EXPECT_EQ(p.overlapPoint(Vec2(0, 0), eng::kAllLayers), nullptr);

  // A collider only counts once it has started: the next frame.
  Entity& late = circle("late", Vec2(-4, 0));
  EXPECT_EQ(p.overlapPoint(Vec2(-4, 0), eng::kAllLayers), nullptr);
  world.time().timeScale = 0;  // starts still run while paused
  frames(1);
  EXPECT_EQ(p.overlapPoint(Vec2(-4, 0), eng::kAllLayers), late.get<eng::Collider2D>());

  late.setActive(false);
  EXPECT_EQ(p.overlapPoint(Vec2(-4, 0), eng::kAllLayers), nullptr);
}

TEST_F(QueriesTest, QueryAabbGivesWorldShapes) {
  auto& p = physics();
  Entity& b = box("b", Vec2(2, 1), Vec2(2, 1));
  // A quarter turn points the box's own x axis along world y: half stays (1, 0.5), and the bounds
  // become 1.5 to 2.5 in x and 0 to 2 in y.
  b.transform().setRotation(eng::quatFromZDegrees(90));
  circle("c", Vec2(-2, 0), 0.5f, Body::None);
  steps(1);
  std::vector<ShapeProxy> out;
  p.queryAabb(eng::Aabb{Vec2(1, -1), Vec2(3, 3)}, eng::kAllLayers, out);
  ASSERT_EQ(out.size(), 1u);
  const ShapeProxy& s = out[0];
  EXPECT_EQ(s.kind, ShapeProxy::Kind::Box);
  EXPECT_NEAR(s.a.x, 2, 1e-5f);
  EXPECT_NEAR(s.a.y, 1, 1e-5f);
  EXPECT_NEAR(s.axis.y, 1, 1e-5f);
  EXPECT_NEAR(s.half.x, 1, 1e-5f);
  EXPECT_NEAR(s.half.y, 0.5f, 1e-5f);
  EXPECT_NEAR(s.bounds.min.x, 1.5f, 1e-5f);
  EXPECT_NEAR(s.bounds.max.y, 2.0f, 1e-5f);
  EXPECT_EQ(s.serial, b.get<eng::Collider2D>()->serial());
}

TEST_F(QueriesTest, ScaleAndOffsetShapeTheCollider) {
  auto& p = physics();
  Entity& e = world.create("e");
  e.transform().setPosition(Vec3(1, 0, 0));
  // The negative x scale mirrors the offset, which would otherwise put the centre at 3, but the
  // radius grows by its size only: 0.5 becomes 1.
  e.transform().setLocalScale(Vec3(-2, 2, 1));  // flipped, as a monster facing left
  auto& c = e.add<eng::CircleCollider2D>();
  c.radius = 0.5f;
  c.offset = Vec2(1, 0);
  frames(1);
  // Centre at 1 + (-2 x 1) = -1, radius 1.
  EXPECT_NE(p.overlapPoint(Vec2(-1.9f, 0), eng::kAllLayers), nullptr);
  EXPECT_EQ(p.overlapPoint(Vec2(0.1f, 0), eng::kAllLayers), nullptr);
}

// ---------------------------------------------------------------- shape tests

struct ShapeCase {
  const char* name;
  ShapeProxy shape;
  // Where the two points are equal, nothing moves and both answers agree.
  Vec2 p0, p1;
  float r;
  bool atEnd;  // overlapsCircle at p1
  bool swept;  // overlapsSweptCircle p0 -> p1
};

ShapeProxy circleAt(Vec2 c, float r) {
  ShapeProxy s;
  s.kind = ShapeProxy::Kind::Circle;
  s.a = c;
  s.radius = r;
  return s;
}
ShapeProxy boxAt(Vec2 c, Vec2 half, float degrees) {
  ShapeProxy s;
  s.kind = ShapeProxy::Kind::Box;
  s.a = c;
  s.half = half;
  // The angle becomes a unit vector for the box's own x direction; 90 degrees gives about (0, 1).
  s.axis = Vec2(std::cos(degrees * eng::kDeg2Rad), std::sin(degrees * eng::kDeg2Rad));
  return s;
}
ShapeProxy segment(Vec2 a, Vec2 b) {
  ShapeProxy s;
  s.kind = ShapeProxy::Kind::Segment;
  s.a = a;
  s.b = b;
  return s;
}

class ShapeTests : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTests, CircleAndSweptCircle) {
  const ShapeCase& k = GetParam();
  EXPECT_EQ(k.shape.overlapsCircle(k.p1, k.r), k.atEnd);
  EXPECT_EQ(k.shape.overlapsSweptCircle(k.p0, k.p1, k.r), k.swept);
}

// Some rows sit close to the limits: 1.05 is within 1 + 0.1 and 1.2 is not. The tunnelled and
// crossed rows start and end clear of the shape, so only the sweep finds them. SegmentBeyondEnd
// passes 0.2 from the end at x = 1 with a radius of 0.1, so the segment must not act as an endless
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeTests,
    ::testing::Values(
        ShapeCase{"CircleTouching", circleAt(Vec2(0, 0), 1), Vec2(1.05f, 0), Vec2(1.05f, 0), 0.1f, true, true},
        ShapeCase{"CircleApart", circleAt(Vec2(0, 0), 1), Vec2(1.2f, 0), Vec2(1.2f, 0), 0.1f, false, false},
        ShapeCase{"CircleTunnelled", circleAt(Vec2(0, 0), 0.5f), Vec2(-3, 0.2f), Vec2(3, 0.2f), 0.05f, false,
                  true},
        ShapeCase{"BoxInside", boxAt(Vec2(0, 0), Vec2(1, 0.5f), 0), Vec2(0.9f, 0.4f), Vec2(0.9f, 0.4f), 0, true,
                  true},
        ShapeCase{"BoxNearSide", boxAt(Vec2(0, 0), Vec2(1, 0.5f), 0), Vec2(0, 0.55f), Vec2(0, 0.55f), 0.1f, true,
                  true},
        ShapeCase{"BoxRotatedMiss", boxAt(Vec2(0, 0), Vec2(1, 0.1f), 90), Vec2(0.9f, 0), Vec2(0.9f, 0), 0.1f,
                  false, false},
        ShapeCase{"BoxRotatedHit", boxAt(Vec2(0, 0), Vec2(1, 0.1f), 90), Vec2(0, 0.9f), Vec2(0, 0.9f), 0.01f,
                  true, true},
        ShapeCase{"BoxTunnelled", boxAt(Vec2(0, 0), Vec2(0.2f, 0.2f), 30), Vec2(-2, 0), Vec2(2, 0), 0, false,
                  true},
        ShapeCase{"BoxPassesBeside", boxAt(Vec2(0, 0), Vec2(0.2f, 0.2f), 0), Vec2(-2, 0.5f), Vec2(2, 0.5f), 0.1f,
                  false, false},
        ShapeCase{"SegmentNear", segment(Vec2(-1, 0), Vec2(1, 0)), Vec2(0.5f, 0.08f), Vec2(0.5f, 0.08f), 0.1f,
                  true, true},
        ShapeCase{"SegmentCrossed", segment(Vec2(-1, 0), Vec2(1, 0)), Vec2(0, 1), Vec2(0, -1), 0.05f, false,
                  true},
        ShapeCase{"SegmentBeyondEnd", segment(Vec2(-1, 0), Vec2(1, 0)), Vec2(1.2f, 1), Vec2(1.2f, -1), 0.1f, false,
                  false},
        ShapeCase{"SegmentParallel", segment(Vec2(-1, 0), Vec2(1, 0)), Vec2(-2, 0.05f), Vec2(2, 0.05f), 0.1f,
                  false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
