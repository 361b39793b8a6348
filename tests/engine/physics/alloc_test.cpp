// A steady battle frame of physics touches no heap: counted by replacing the global allocator in this program.
#include <cmath>

#include "support/alloc_counter.h"

#include "physics_fixture.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;

// Walks toward the hero and counts what it touches, as a monster does.
struct Chaser : eng::ComponentOf<Chaser> {
  Entity* hero = nullptr;
  int touches = 0;
  void update() override {
    Vec3 p = transform().position(), d = hero->transform().position() - p;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 0.00001f) transform().setPosition(p + d / len * (2.5f * world().time().deltaTime));
  }
  void onCollisionEnter2D(Entity&) override { ++touches; }
  void onCollisionStay2D(Entity&) override { ++touches; }
  void onTriggerEnter2D(Entity&) override { ++touches; }
};

class PhysicsAllocationTest : public test::PhysicsTest {};

TEST_F(PhysicsAllocationTest, SteadyFramesOfACrowdAllocateNothing) {
  auto& p = physics();
  int monsterLayer = p.addLayer("monster");
  Entity& arena = world.create("map");
  auto& wall = arena.add<eng::EdgeCollider2D>();
  wall.points = {Vec2(-20, -10), Vec2(20, -10), Vec2(20, 10), Vec2(-20, 10)};
  wall.loop = true;
  Entity& hero = circle("play", Vec2(0, 0), 0.4f);
  // The hero runs in circles so the crowd keeps making and breaking contacts.
  struct Run : eng::ComponentOf<Run> {
    void update() override {
      float t = static_cast<float>(world().time().time);
      transform().setPosition(Vec3(std::cos(t) * 6, std::sin(t * 0.7f) * 4, 0));
    }
  };
  hero.add<Run>();
  std::vector<Chaser*> chasers;
  for (int i = 0; i < 150; ++i) {
    float a = 2 * eng::kPi * i / 150.0f;
    Entity& m = circle("guai", Vec2(std::cos(a) * 18, std::sin(a) * 9), 0.4f);
    m.get<eng::Collider2D>()->layer = monsterLayer;
    m.get<eng::Rigidbody2D>()->linearDrag = 5;
    auto& c = m.add<Chaser>();
    c.hero = &hero;
    chasers.push_back(&c);
  }
  // A hazard that follows the hero: a static trigger teleported every step.
  Entity& aura = circle("aura", Vec2(0, 0), 1.5f, test::Body::None, true);
  aura.transform().setParent(&hero.transform(), false);

  std::vector<eng::Collider2D*> near;
  near.reserve(256);
  for (int i = 0; i < 600; ++i) {  // the crowd closes in and the tables reach their size
    frames(1);
    p.overlapCircle(Vec2(0, 0), 3, eng::layerBit(monsterLayer), near);
  }
  EXPECT_EQ(test::alloc::countedDuring([&] {
              for (int i = 0; i < 300; ++i) {
                frames(1);
                p.overlapCircle(Vec2(0, 0), 3, eng::layerBit(monsterLayer), near);
              }
            }),
            0);
  int touches = 0;
  for (Chaser* c : chasers) touches += c->touches;
  EXPECT_GT(touches, 1000) << "the crowd really was in contact";
  EXPECT_GT(p.touchingPairs(), 100u);
}

}  // namespace
