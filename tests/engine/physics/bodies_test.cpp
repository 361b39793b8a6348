// Bodies and transforms: teleports, write-back, crowds, forces, templates.
#include <cmath>

#include "physics_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;
using test::Body;
using test::xy;

// Steps a headless physics world and checks that bodies and transforms stay in agreement both
// ways: a transform moved by game code takes its body along, and a moving body writes its position
// back. The fixture's circle() and box() build the entities, and 50 calls of steps() make one
// second. frames() is used where components have to move things in update(). Contacts are checked
// through logContacts(), which fills the journal with entries such as "rock:enter:shield@1", the
// last number being the step.
class BodiesTest : public test::PhysicsTest {};

TEST_F(BodiesTest, OverlappingMonstersPushApart) {
  // Five monsters dropped on almost the same spot.
  std::vector<Entity*> crowd;
  // The small offsets give each pair a direction to separate along, which identical centres would
  // lack.
  for (int i = 0; i < 5; ++i) crowd.push_back(&circle("m" + std::to_string(i), Vec2(0.01f * i, 0.02f * i), 0.5f));
  steps(90);
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) {
      float d = glm::distance(xy(crowd[i]->transform().position()), xy(crowd[j]->transform().position()));
      // Two radii of 0.5 make 1.0 when just touching; the rest allows for a small overlap left by
      // the solver.
      EXPECT_GT(d, 0.95f) << i << "," << j;
    }
}

TEST_F(BodiesTest, MonstersWalkingIntoEachOtherDoNotOverlap) {
  // The game moves the transform every frame; the bodies keep them apart.
  struct Walk : eng::ComponentOf<Walk> {
    Vec2 target{0.0f};
    void update() override {
      Vec2 p = xy(transform().position());
      // Yields zero at the target itself, where a plain normalise would divide by zero and put NaN
      // into the transform.
      Vec2 d = eng::normalizedOrZero(target - p);
      transform().setPosition(Vec3(p + d * 3.0f * world().time().deltaTime, 0));
    }
  };
  std::vector<Entity*> crowd;
  for (int i = 0; i < 8; ++i) {
    // Eight monsters 45 degrees apart on a circle of radius 4, all heading for the same centre.
    float a = i * eng::kPi / 4;
    Entity& m = circle("m" + std::to_string(i), Vec2(std::cos(a), std::sin(a)) * 4.0f, 0.4f);
    m.add<Walk>();
    crowd.push_back(&m);
  }
  frames(180);
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j) {
      float d = glm::distance(xy(crowd[i]->transform().position()), xy(crowd[j]->transform().position()));
      // The radii add up to 0.8. The limit is looser than for resting bodies, since each frame's
      // walk presses them together again.
      EXPECT_GT(d, 0.6f) << i << "," << j;
    }
}

TEST_F(BodiesTest, MovedTransformTeleportsTheBodyBeforeTheStep) {
  Entity& hero = circle("hero", Vec2(0, 0));
  // Creates the body at the origin first, so the move that follows has to teleport an existing
  // body.
  steps(1);
  hero.transform().setPosition(Vec3(5, 3, 2));
  steps(1);
  EXPECT_EQ(hero.get<eng::Rigidbody2D>()->position(), Vec2(5, 3));
  EXPECT_EQ(hero.transform().position(), Vec3(5, 3, 2)) << "z is the transform's own";
}

struct WriteBackCase {
  const char* name;
  Body body;
  bool moves;
};

class WriteBack : public test::PhysicsTest, public ::testing::WithParamInterface<WriteBackCase> {};

TEST_P(WriteBack, VelocityMovesTheTransformOfMovingBodies) {
  Entity& e = circle("e", Vec2(1, 1), 0.5f, GetParam().body);
  e.transform().setPosition(Vec3(1, 1, 0.5f));
  e.get<eng::Rigidbody2D>()->setVelocity(Vec2(2, 0));
  // At 2 units a second, x goes from 1 to 3. A static body ignores its velocity, so its transform
  // must match exactly.
  steps(50);  // one second
  Vec3 p = e.transform().position();
  if (GetParam().moves) {
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    EXPECT_EQ(p.z, 0.5f);
  } else {
    EXPECT_EQ(p, Vec3(1, 1, 0.5f));
  }
}

INSTANTIATE_TEST_SUITE_P(Types, WriteBack,
                         ::testing::Values(WriteBackCase{"Dynamic", Body::Dynamic, true},
                                           WriteBackCase{"Kinematic", Body::Kinematic, true},
                                           WriteBackCase{"Static", Body::Static, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodiesTest, RotationIsFrozenUnlessFreed) {
  for (bool frozen : {true, false}) {
    // Placed 10 apart, since both exist at once and a contact would disturb the spin.
    Entity& e = box(frozen ? "frozen" : "free", Vec2(frozen ? 0 : 10, 0), Vec2(1, 1), Body::Dynamic);
    auto& rb = *e.get<eng::Rigidbody2D>();
    rb.freezeRotation = frozen;
    rb.setAngularVelocity(90);
    steps(50);
    // Without drag the free box would reach 90 degrees. Drag of 0.05 takes about 0.05 * 90 = 4.5
    // off the speed over the second, half of that on average, so about 87.75 is expected.
    float angle = e.transform().eulerAnglesDegrees().z;
    if (frozen)
      EXPECT_NEAR(angle, 0.0f, 1e-4f);
    else
      EXPECT_NEAR(angle, 90.0f - 0.05f * 90.0f * 0.5f, 3.0f);  // a little angular drag
  }
}

TEST_F(BodiesTest, NoGravityByDefault) {
  Entity& e = circle("e", Vec2(0, 0));
  steps(50);
  EXPECT_EQ(e.transform().position(), Vec3(0, 0, 0));
  physics().setGravity(Vec2(0, -10));
  steps(50);
  // Free fall for 1 s at 10 covers about 5 units; -4 leaves room for the stepping.
  EXPECT_LT(e.transform().position().y, -4.0f);
}

TEST_F(BodiesTest, ConstantForcePushesAlongTheBodysOwnAxes) {
  Entity& e = circle("e", Vec2(0, 0));
  e.transform().setRotation(eng::quatFromZDegrees(90));  // its right axis points up
  auto& force = e.add<eng::ConstantForce2D>();
  force.relativeForce = Vec2(2, 0);
  steps(50);
  Vec3 p = e.transform().position();
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 0.05f);  // a = 2 / 1 kg for 1 s: 1 unit
  // The game reads it and turns it round.
  force.relativeForce.x = -force.relativeForce.x;
  // The body arrives moving up at about 2 units a second, so the reversed force needs about a
  // second to stop it and another to bring it back. With fewer steps it would still be above p.y.
  steps(100);
  EXPECT_LT(e.transform().position().y, p.y);
}

TEST_F(BodiesTest, ConstantForceWithoutABodyDoesNothing) {
  Entity& e = world.create("e");
  // A collider alone is no body to push, so the force has nothing to act on.
  e.add<eng::CircleCollider2D>();
  e.add<eng::ConstantForce2D>().force = Vec2(5, 0);
  steps(20);
  EXPECT_EQ(e.transform().position(), Vec3(0.0f));
}

TEST_F(BodiesTest, MassSetsHowHardAForcePushes) {
  Entity& light = circle("light", Vec2(0, 0));
  Entity& heavy = circle("heavy", Vec2(0, 5));
  light.get<eng::Rigidbody2D>()->mass = 1;
  heavy.get<eng::Rigidbody2D>()->mass = 4;
  light.add<eng::ConstantForce2D>().force = Vec2(4, 0);
  heavy.add<eng::ConstantForce2D>().force = Vec2(4, 0);
  steps(50);
  // Distance is half of force / mass over 1 s: 4 / 1 gives 2 units and 4 / 4 gives 0.5.
  EXPECT_NEAR(light.transform().position().x, 2.0f, 0.1f);
  EXPECT_NEAR(heavy.transform().position().x, 0.5f, 0.03f);
}

TEST_F(BodiesTest, ChildColliderRidesOnTheParentsBody) {
  Entity& hero = circle("hero", Vec2(0, 0), 0.3f);
  Entity& shield = hero.addChild("shield");
  shield.transform().setLocalPosition(Vec3(1, 0, 0));
  shield.add<eng::CircleCollider2D>().radius = 0.3f;
  // The rock spans x from 1.1 to 1.7 and the shield reaches 1.3, while the hero ends at 0.3, so
  // only the shield can touch it.
  Entity& rock = circle("rock", Vec2(1.4f, 0), 0.3f, Body::None);
  logContacts(rock);
  steps(1);
  EXPECT_EQ(shield.get<eng::Collider2D>()->attachedRigidbody(), hero.get<eng::Rigidbody2D>());
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "rock:enter:shield@1");
  // The two are the hero's body and the one that carries the rock's collider, although the rock
  // has no Rigidbody2D.
  EXPECT_EQ(physics().bodyCount(), 2u) << "the shield has no body of its own";
}

TEST_F(BodiesTest, ARigidbodyAddedLaterTakesOverItsColliders) {
  Entity& e = world.create("e");
  e.add<eng::CircleCollider2D>();
  steps(1);
  EXPECT_EQ(e.get<eng::Collider2D>()->attachedRigidbody(), nullptr);
  auto& rb = e.add<eng::Rigidbody2D>();
  rb.setVelocity(Vec2(1, 0));
  steps(1);
  EXPECT_EQ(e.get<eng::Collider2D>()->attachedRigidbody(), &rb);
  // Still one body: the collider moved to the new one, and what carried it before is gone.
  EXPECT_EQ(physics().bodyCount(), 1u);
  steps(49);
  EXPECT_NEAR(e.transform().position().x, 1.0f, 0.03f);
}

TEST_F(BodiesTest, AnEdgeLoopKeepsABodyInside) {
  Entity& arena = world.create("map");
  auto& edge = arena.add<eng::EdgeCollider2D>();
  edge.points = {Vec2(-3, -3), Vec2(3, -3), Vec2(3, 3), Vec2(-3, 3)};
  // Joins the last point to the first; without it the left side would be open.
  edge.loop = true;
  Entity& hero = circle("hero", Vec2(0, 0));
  hero.get<eng::Rigidbody2D>()->setVelocity(Vec2(8, 5));
  // Sweeps the fast body along its path, so it cannot skip through the thin edge between two
  // steps. In 4 s it would travel 32 units along x if nothing held it.
  hero.get<eng::Rigidbody2D>()->continuous = true;
  steps(200);
  Vec3 p = hero.transform().position();
  EXPECT_LT(std::abs(p.x), 3.0f);
  EXPECT_LT(std::abs(p.y), 3.0f);
}

TEST_F(BodiesTest, AnEdgeWithTooFewPointsHasNoShape) {
  Entity& e = world.create("wall");
  // Points 0.001 apart count as one, so no shape is built and a line is logged. The hero stands on
  // the spot, where a shape would make contact.
  e.add<eng::EdgeCollider2D>().points = {Vec2(1, 1), Vec2(1, 1.001f)};
  Entity& hero = circle("hero", Vec2(1, 1));
  logContacts(hero);
  steps(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(world.log().contains("at least two distinct points"));
}

TEST_F(BodiesTest, TemplateCollidersStayOutOfThePhysicsWorld) {
  auto& tpl = world.assets().templates().make("monster");
  // Close enough to overlap the hero at the origin, so a template that did take part would show up
  // in the journal.
  tpl.transform().setPosition(Vec3(0.2f, 0, 0));
  test::PhysicsTest::addBody(tpl, Body::Dynamic);
  tpl.add<eng::CircleCollider2D>();
  tpl.add<eng::ConstantForce2D>().force = Vec2(1, 0);
  Entity& hero = circle("hero", Vec2(0, 0));
  logContacts(hero);
  steps(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(physics().colliderCount(), 1u);
  EXPECT_FALSE(tpl.get<eng::Rigidbody2D>()->hasBody());

  // A copy is a real monster; the template stays as it was.
  Entity* copy = world.instantiate(&tpl, Vec3(0.5f, 0, 0), eng::identityQuat());
  ASSERT_NE(copy, nullptr);
  steps(1);
  EXPECT_EQ(physics().colliderCount(), 2u);
  EXPECT_TRUE(copy->get<eng::Rigidbody2D>()->hasBody());
  EXPECT_FALSE(tpl.get<eng::Rigidbody2D>()->hasBody());
  ASSERT_FALSE(journal.empty());
  // Three steps ran before the copy existed, so its first contact falls on step 4.
  EXPECT_EQ(journal.front(), "hero:enter:monster(Clone)@4");
}

TEST_F(BodiesTest, SceneUnloadLeavesAnEmptyPhysicsWorld) {
  scene("arena", [this](eng::World&) {
    for (int i = 0; i < 10; ++i) circle("m" + std::to_string(i), Vec2(i * 0.5f, 0));
  });
  steps(5);
  EXPECT_EQ(physics().colliderCount(), 10u);
  EXPECT_GT(physics().touchingPairs(), 0u);
  // Loading another scene unloads the first, and the counts must be zero before any further step
  // runs.
  scene("empty", [](eng::World&) {});
  EXPECT_EQ(physics().colliderCount(), 0u);
  EXPECT_EQ(physics().bodyCount(), 0u);
  EXPECT_EQ(physics().touchingPairs(), 0u);
  // Steps the emptied world to show that nothing left behind still refers to the destroyed bodies.
  steps(2);
}

TEST_F(BodiesTest, TheSameStartGivesTheSameRun) {
  auto run = [](std::vector<Vec3>& out) {
    eng::World w;
    w.log().setEcho(false);
    std::vector<Entity*> crowd;
    for (int i = 0; i < 20; ++i) {
      Entity& e = w.create("m");
      // Twenty bodies on a grid far tighter than their 0.4 radius, such as i = 7 at (0.2, 0.13),
      // so many contacts have to be solved in the same order both times.
      e.transform().setPosition(Vec3(0.1f * (i % 5), 0.13f * (i / 5), 0));
      e.add<eng::Rigidbody2D>();
      e.add<eng::CircleCollider2D>().radius = 0.4f;
      crowd.push_back(&e);
    }
    for (int f = 0; f < 120; ++f) w.step(1.0f / 60);
    for (Entity* e : crowd) out.push_back(e->transform().position());
  };
  std::vector<Vec3> first, second;
  run(first);
  run(second);
  // Exact equality on purpose: any dependence on addresses or leftover state would show in the
  // last digits.
  EXPECT_EQ(first, second);
}

}  // namespace
