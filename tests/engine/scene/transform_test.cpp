/*
 * Exercises a Transform inside a bare World: world poses composed through parents, facing axes,
 * reparenting and active flags. Each test gets a fresh World, sets poses or flags on its own
 * entities and reads the results straight back. No step runs in between, so a setter's effect has
 * to show in the very next read, on children as well.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace {

using eng::Quat;
using eng::Vec3;

// Compares with a tolerance because rotating and normalising leave small rounding errors.
void expectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
 protected:
  TransformTest() { w.log().setEcho(false); }
  eng::World w;
};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
  auto& parent = w.create("p");
  auto& child = w.create("c", &parent);
  // The child's local (1, 0, 0) turns by 90 degrees into (0, 1, 0); added to the parent's (5, 5,
  // 0) it gives (5, 6, 0).
  child.transform().setLocalPosition(Vec3(1, 0, 0));
  parent.transform().setPosition(Vec3(5, 5, 0));
  parent.transform().setRotation(eng::quatFromZDegrees(90));
  expectNear(child.transform().position(), Vec3(5, 6, 0), "rotated parent");
  // Scale applies before rotation: (1, 0, 0) becomes (-2, 0, 0), turns into (0, -2, 0) and lands
  // at (5, 3, 0).
  parent.transform().setLocalScale(Vec3(-2, 1, 1));
  // A negative x scale mirrors the child to the other side.
  expectNear(child.transform().position(), Vec3(5, 3, 0), "mirrored and rotated");
  // A world position has to be undone through the parent's mirror and rotation; the local position
  // behind this one is (2.5, 5, 0).
  child.transform().setPosition(Vec3(0, 0, 0));
  expectNear(child.transform().position(), Vec3(0, 0, 0), "world position set through parent");
}

TEST_F(TransformTest, AxesAndLookAt) {
  auto& e = w.create("e");
  expectNear(e.transform().forward(), Vec3(0, 0, 1), "forward");
  expectNear(e.transform().right(), Vec3(1, 0, 0), "right");
  expectNear(e.transform().up(), Vec3(0, 1, 0), "up");
  struct Case {
    Vec3 target, up;
  };
  const Case cases[] = {{Vec3(3, 4, 0), Vec3(1, 0, 0)}, {Vec3(-1, 0, 0), Vec3(0, 0, 1)}, {Vec3(0, 0, 5), Vec3(0, 1, 0)},
                        {Vec3(0, 2, 0), Vec3(0, 1, 0)} /* up parallel to the view: still faces it */};
  for (auto& c : cases) {
    e.transform().lookAt(c.target, c.up);
    // The entity stays at the origin, so the normalised target is itself the expected direction.
    expectNear(e.transform().forward(), glm::normalize(c.target), "look-at faces the target");
  }
  Quat before = e.transform().rotation();
  e.transform().lookAt(e.transform().position());  // no direction: no change
  EXPECT_EQ(e.transform().rotation(), before);
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalPose) {
  auto& a = w.create("a");
  auto& b = w.create("b");
  auto& c = w.create("c");
  a.transform().setPosition(Vec3(10, 0, 0));
  c.transform().setPosition(Vec3(1, 1, 0));
  // With true the world pose is kept, so the local x becomes 1 - 10 = -9. With false, further
  // down, that local pose is kept and read from b, which sits at the origin.
  c.transform().setParent(&a.transform(), true);
  expectNear(c.transform().position(), Vec3(1, 1, 0), "world stays");
  expectNear(c.transform().localPosition(), Vec3(-9, 1, 0), "local follows");
  c.transform().setParent(&b.transform(), false);
  expectNear(c.transform().position(), Vec3(-9, 1, 0), "local stays");
  // A parent cannot become its own descendant.
  b.transform().setParent(&c.transform());
  // c already hangs under b, so the call is refused and b stays a root.
  EXPECT_EQ(b.transform().parent(), nullptr);
}

TEST_F(TransformTest, ActiveInHierarchyFollowsEveryAncestor) {
  auto& a = w.create("a");
  auto& b = w.create("b", &a);
  auto& c = w.create("c", &b);
  struct Case {
    bool a, b, c, want;
  };
  const Case cases[] = {{true, true, true, true},
                        {false, true, true, false},
                        {true, false, true, false},
                        {true, true, false, false}};
  for (auto& k : cases) {
    a.setActive(k.a);
    b.setActive(k.b);
    c.setActive(k.c);
    EXPECT_EQ(c.activeInHierarchy(), k.want);
    // The entity's own flag is unaffected by an inactive ancestor.
    EXPECT_EQ(c.activeSelf(), k.c);
  }
  a.setActive(false);
  b.setActive(true);
  c.setActive(true);
  auto& d = w.create("d");
  // Leaving the inactive a for the active d makes c active again without touching its own flag.
  c.transform().setParent(&d.transform());
  EXPECT_TRUE(c.activeInHierarchy());
}

}  // namespace
