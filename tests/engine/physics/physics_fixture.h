/*
 * Builds simple bodies in a headless world and turns their contact reports into lines of text.
 * logContacts attaches a ContactLog whose pointer leads to the fixture's one journal, so lines
 * from different entities land there in the order they were reported. circle and box return
 * entities that the world owns, already placed but not yet stepped, so a test can still set layers
 * or offsets before it calls steps.
 */
#pragma once
// A headless World with a few helpers for building bodies and reading what their contacts reported.
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/constant_force2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fixture.h"

namespace test {

// Writes every contact report it receives as "who:kind:other@step".
struct ContactLog : eng::ComponentOf<ContactLog> {
  std::vector<std::string>* out = nullptr;
  std::string label;
  void note(const char* kind, eng::Entity& other) {
    if (!out) return;
    // The count already includes the step being run, so the reports of the first step say @1.
    auto steps = eng::PhysicsWorld::of(world()).stepCount();
    out->push_back(label + ":" + kind + ":" + other.name() + "@" + std::to_string(steps));
  }
  void onCollisionEnter2D(eng::Entity& o) override { note("enter", o); }
  void onCollisionStay2D(eng::Entity& o) override { note("stay", o); }
  void onTriggerEnter2D(eng::Entity& o) override { note("tenter", o); }
  void onTriggerStay2D(eng::Entity& o) override { note("tstay", o); }
};

enum class Body { None, Dynamic, Kinematic, Static };

class PhysicsTest : public WorldTest {
 protected:
  // journal is destroyed before the base class's members, so the world must go first here, or its
  // logs would hold a pointer to a dead vector.
  ~PhysicsTest() override { worldPtr.reset(); }

  eng::PhysicsWorld& physics() { return eng::PhysicsWorld::of(world); }

  eng::Entity& circle(const std::string& name, eng::Vec2 at, float radius = 0.5f, Body body = Body::Dynamic,
                      bool trigger = false) {
    eng::Entity& e = world.create(name);
    e.transform().setPosition(eng::Vec3(at, 0.0f));
    addBody(e, body);
    auto& c = e.add<eng::CircleCollider2D>();
    c.radius = radius;
    c.isTrigger = trigger;
    return e;
  }

  // Unlike circle, a box gets no rigidbody unless asked. size is the full width and height.
  eng::Entity& box(const std::string& name, eng::Vec2 at, eng::Vec2 size, Body body = Body::None) {
    eng::Entity& e = world.create(name);
    e.transform().setPosition(eng::Vec3(at, 0.0f));
    addBody(e, body);
    e.add<eng::BoxCollider2D>().size = size;
    return e;
  }

  static void addBody(eng::Entity& e, Body body) {
    if (body == Body::None) return;
    auto& rb = e.add<eng::Rigidbody2D>();
    rb.bodyType = body == Body::Dynamic     ? eng::BodyType::Dynamic
                  : body == Body::Kinematic ? eng::BodyType::Kinematic
                                            : eng::BodyType::Static;
  }

  ContactLog& logContacts(eng::Entity& e, const std::string& label = "") {
    auto& l = e.add<ContactLog>();
    l.out = &journal;
    l.label = label.empty() ? e.name() : label;
    return l;
  }

  // Frames of exactly one physics step each.
  void steps(int n) { frames(n, eng::Time::fixedDeltaTime); }

  std::vector<std::string> journal;
};

inline eng::Vec2 xy(eng::Vec3 v) { return eng::Vec2(v.x, v.y); }

}  // namespace test
