// A particle frame of a battle: 5,000 live particles colliding against 150 monster colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;

// What a monster does with a hit, minus the game: count it.
struct Hits : eng::ComponentOf<Hits> {
  long n = 0;
  void onParticleCollision(Entity&) override { ++n; }
};

struct Battle {
  eng::World world;
  std::vector<eng::ParticleSystem*> systems;

  // `emitters` systems sharing `particles` live particles between them, over a 40 x 20 arena.
  Battle(int emitters, int particles, float lifetimeLoss) {
    world.log().setEcho(false);
    world.random().setSeed(42);
    auto& physics = eng::PhysicsWorld::of(world);
    int monsterLayer = physics.addLayer("monster");
    for (int i = 0; i < 150; ++i) {
      Entity& m = world.create("guai");
      m.transform().setPosition(Vec3(-19.0f + 38.0f * static_cast<float>(i % 15) / 14.0f,
                                     -9.0f + 18.0f * static_cast<float>(i / 15) / 9.0f, 0));
      m.add<eng::Rigidbody2D>();
      auto& c = m.add<eng::CircleCollider2D>();
      c.radius = 0.4f;
      c.layer = monsterLayer;
      m.add<Hits>();
    }
    const float lifetime = 2.0f;
    int each = particles / emitters;
    for (int i = 0; i < emitters; ++i) {
      Entity& e = world.create("skill");
      float a = 2.0f * eng::kPi * static_cast<float>(i) / static_cast<float>(emitters);
      e.transform().setPosition(Vec3(std::cos(a) * 12.0f, std::sin(a) * 6.0f, 0));
      e.transform().setRotation(eng::quatFromZDegrees(static_cast<float>(i) * 37.0f));
      auto& ps = e.add<eng::ParticleSystem>();
      ps.main.startLifetime = lifetime;
      ps.main.startSpeed = eng::FloatRange(2, 6);
      ps.main.maxParticles = each + 16;
      ps.main.simulationSpace = eng::SimulationSpace::World;
      ps.emission.rateOverTime = static_cast<float>(each) / lifetime;
      ps.shape.type = eng::ShapeType::Cone;
      ps.shape.radius = 0.2f;
      ps.shape.angle = 30;
      ps.collision.enabled = true;
      ps.collision.collidesWith = eng::layerBit(monsterLayer);
      ps.collision.radius = 0.1f;
      ps.collision.lifetimeLoss = lifetimeLoss;
      e.add<Hits>();
      systems.push_back(&ps);
    }
    // Fill the pools: a few lifetimes of frames.
    for (int f = 0; f < 200; ++f) world.step(1.0f / 60);
  }

  std::size_t live() const {
    std::size_t n = 0;
    for (auto* s : systems) n += s->particleCount();
    return n;
  }
};

// The particle phase alone: emit, move, age, collide through the grid, report the hits.
void BM_ParticleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), 5000, 0.0f);
  auto& pw = eng::ParticleWorld::of(battle.world);
  double hits = 0, frames = 0;
  for (auto _ : state) {
    pw.particles(battle.world, 1.0f / 60);
    hits += static_cast<double>(pw.lastFrameHits());
    ++frames;
  }
  state.counters["live"] = static_cast<double>(battle.live());
  state.counters["hits/frame"] = hits / frames;
}
BENCHMARK(BM_ParticleFrame)->Arg(50)->Arg(1)->ArgName("emitters")->Unit(benchmark::kMicrosecond);

// Shots that end on their first hit (lifetime loss 1), as most projectiles do.
void BM_ParticleFrameShotsEndOnHit(benchmark::State& state) {
  Battle battle(50, 5000, 1.0f);
  auto& pw = eng::ParticleWorld::of(battle.world);
  for (auto _ : state) pw.particles(battle.world, 1.0f / 60);
  state.counters["live"] = static_cast<double>(battle.live());
}
BENCHMARK(BM_ParticleFrameShotsEndOnHit)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the same battle: starts, the physics step, updates, particles.
void BM_BattleFrameWithParticles(benchmark::State& state) {
  Battle battle(50, 5000, 0.0f);
  for (auto _ : state) battle.world.step(1.0f / 60);
  state.counters["live"] = static_cast<double>(battle.live());
}
BENCHMARK(BM_BattleFrameWithParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
