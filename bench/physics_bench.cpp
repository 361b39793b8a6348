// The physics of a battle: 150 dynamic monsters crowding the hero inside the arena wall.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;

struct Arena {
  eng::World world;
  Entity* hero = nullptr;
  std::vector<Entity*> monsters;
  eng::LayerMask monsterMask = 0;

  explicit Arena(int count) {
    world.log().setEcho(false);
    auto& physics = eng::PhysicsWorld::of(world);
    int heroLayer = physics.addLayer("hero"), monsterLayer = physics.addLayer("monster");
    monsterMask = eng::layerBit(monsterLayer);

    Entity& map = world.create("map");
    auto& wall = map.add<eng::EdgeCollider2D>();
    wall.points = {Vec2(-20, -10), Vec2(20, -10), Vec2(20, 10), Vec2(-20, 10)};
    wall.loop = true;

    hero = &world.create("play");
    hero->add<eng::Rigidbody2D>();
    auto& hc = hero->add<eng::CircleCollider2D>();
    hc.radius = 0.4f;
    hc.layer = heroLayer;

    for (int i = 0; i < count; ++i) {
      Entity& m = world.create("guai");
      m.setTag("Finish");
      float a = 2.0f * eng::kPi * static_cast<float>(i) / static_cast<float>(count);
      m.transform().setPosition(Vec3(std::cos(a) * 18.0f, std::sin(a) * 9.0f, 0));
      m.add<eng::Rigidbody2D>().linearDrag = 5;
      auto& c = m.add<eng::CircleCollider2D>();
      c.radius = 0.4f;
      c.layer = monsterLayer;
      monsters.push_back(&m);
    }
    world.step(0.0f);  // starts
  }

  // What the monsters' frame steps do: walk toward the hero by moving their transforms.
  void walk(float dt) {
    Vec3 h = hero->transform().position();
    for (Entity* m : monsters) {
      Vec3 p = m->transform().position();
      Vec3 d = h - p;
      float len = std::sqrt(d.x * d.x + d.y * d.y);
      if (len > 0.00001f) m->transform().setPosition(p + d / len * (2.0f * dt));
    }
  }

  void step() {
    walk(eng::Time::fixedDeltaTime);
    eng::PhysicsWorld::of(world).fixedStep(world, eng::Time::fixedDeltaTime);
  }
};

// One physics step (sync with teleports, Box2D, write-back, contact reports) once the crowd has packed
// around the hero: the heaviest case of a battle.
void BM_PhysicsStep_150MonstersAndHero(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  for (int i = 0; i < 600; ++i) arena.step();
  auto& physics = eng::PhysicsWorld::of(arena.world);
  for (auto _ : state) arena.step();
  state.counters["touching"] = static_cast<double>(physics.touchingPairs());
}
BENCHMARK(BM_PhysicsStep_150MonstersAndHero)->Arg(150)->Unit(benchmark::kMicrosecond);

// The same crowd still spread over the arena, before it closes in.
void BM_PhysicsStep_150Spread(benchmark::State& state) {
  Arena arena(150);
  arena.step();
  for (auto _ : state) eng::PhysicsWorld::of(arena.world).fixedStep(arena.world, eng::Time::fixedDeltaTime);
}
BENCHMARK(BM_PhysicsStep_150Spread)->Unit(benchmark::kMicrosecond);

// The monsters within 3 units of the hero, as an aura skill or a nearest-monster query would ask.
// Arg 1: with the automatic sync of transforms before the query; 0: synced once, then many queries.
void BM_OverlapCircleAroundHero(benchmark::State& state) {
  Arena arena(150);
  for (int i = 0; i < 600; ++i) arena.step();
  auto& physics = eng::PhysicsWorld::of(arena.world);
  physics.autoSyncTransforms = state.range(0) != 0;
  std::vector<eng::Collider2D*> found;
  found.reserve(256);
  Vec3 h = arena.hero->transform().position();
  for (auto _ : state) {
    physics.overlapCircle(Vec2(h.x, h.y), 3.0f, arena.monsterMask, found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_OverlapCircleAroundHero)->ArgName("autoSync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
