#pragma once
// A headless World with emitters and targets, and components that note the particle hits they hear of.
#include <string>
#include <vector>

#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fixture.h"

namespace test {

// Notes "who<-other" for every particle hit it hears of.
struct HitLog : eng::ComponentOf<HitLog> {
  std::vector<std::string>* out = nullptr;
  void onParticleCollision(eng::Entity& other) override {
    if (out) out->push_back(entity().name() + "<-" + other.name());
  }
};

class ParticleTest : public WorldTest {
 protected:
  ~ParticleTest() override { worldPtr.reset(); }

  eng::PhysicsWorld& physics() { return eng::PhysicsWorld::of(world); }
  eng::ParticleWorld& particles() { return eng::ParticleWorld::of(world); }

  // A system at `at` that emits nothing by itself: tests add bursts or call emit().
  eng::ParticleSystem& emitter(const std::string& name, eng::Vec2 at = eng::Vec2(0.0f)) {
    eng::Entity& e = world.create(name);
    e.transform().setPosition(eng::Vec3(at, 0.0f));
    auto& ps = e.add<eng::ParticleSystem>();
    ps.emission.rateOverTime = 0;
    ps.shape.enabled = false;
    ps.main.startLifetime = 5;
    ps.main.startSpeed = 5;
    return ps;
  }

  // One particle fired along +x at the first frame.
  eng::ParticleSystem& gun(const std::string& name, eng::Vec2 at = eng::Vec2(0.0f), float speed = 5) {
    auto& ps = emitter(name, at);
    ps.main.looping = false;
    ps.main.startSpeed = speed;
    ps.emission.bursts = {eng::Burst{0.0f, 1}};
    ps.collision.enabled = true;
    ps.collision.radius = 0.05f;
    return ps;
  }

  eng::Entity& monster(const std::string& name, eng::Vec2 at, float radius = 0.5f, int layer = 0) {
    eng::Entity& e = world.create(name);
    e.transform().setPosition(eng::Vec3(at, 0.0f));
    e.add<eng::Rigidbody2D>();
    auto& c = e.add<eng::CircleCollider2D>();
    c.radius = radius;
    c.layer = layer;
    return e;
  }

  HitLog& listen(eng::Entity& e) {
    auto& h = e.add<HitLog>();
    h.out = &hits;
    return h;
  }

  std::vector<std::string> hits;
};

inline eng::Vec2 xy(eng::Vec3 v) { return eng::Vec2(v.x, v.y); }

}  // namespace test
