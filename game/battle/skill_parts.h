#pragma once
// The pieces skill objects are assembled from: emitters, aimers, movers and the chain-lightning beams.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The cooldown upgrade's level (entry 11 of the run state), 0 without a run state.
int cooldownLevel(const MyData* md);

// What the two periodic emitters share: the template, the elapsed time and the interval, which starts as
// the base interval and is shortened by 0.2 s per cooldown level, never below 0.5 s.
template <class T>
struct PeriodicEmitter : eng::ComponentOf<T> {
  eng::Ref<eng::Entity> b;
  float dela = 0;
  float time = 1.0f;
  MyData* md = nullptr;
  float sstime = 0;
  void start() override;

 protected:
  float flooredInterval() const;
  // Adds the frame's dt; fires b at this object's place when it exceeds the threshold.
  void countAndFire(float threshold);
};

// Periodic emitter: a copy of b at its own place every `time` seconds.
struct jig : PeriodicEmitter<jig> {
  void update() override;
};

// Irregular emitter: as jig, but each frame's threshold is one second shorter half of the time.
struct ffire_skill : PeriodicEmitter<ffire_skill> {
  void update() override;
};

// Aims once at the nearest monster's place, then stays on the hero facing that point.
struct fire : eng::ComponentOf<fire> {
  eng::Vec3 s{0.0f};
  void start() override;
  void update() override;
};

// Scatter emitter: waves of ceil(r) copies of `a` within r1 of its place.
struct du : eng::ComponentOf<du> {
  float ins = 0;
  float time = 0;
  float r = 1;
  float r1 = 1;
  eng::Ref<eng::Entity> a;
  MyData* md = nullptr;
  void start() override;
  void update() override;
};

// Chain lightning: beams a, b, c when enough monsters are on the field, every `daley` seconds.
struct ShanDian : eng::ComponentOf<ShanDian> {
  eng::Ref<eng::Entity> a, b, c;
  float time = 0;
  float daley = 0;
  std::int32_t num = 1;
  MyData* md = nullptr;
  float ac = 0;
  void start() override;
  void update() override;
};

// The beam from the hero to its num-th nearest monster, chosen once.
struct Shandian1 : eng::ComponentOf<Shandian1> {
  std::vector<eng::Ref<eng::Entity>> s;
  eng::Ref<eng::Entity> aaa;
  eng::Ref<eng::Entity> tr;
  std::int32_t num = 1;
  std::int32_t start_ = -5;  // the field's name clashes with the start step: stored as start_
  eng::Ref<eng::Entity> play;
  void start() override;
  void update() override;

 private:
  void ssccz();
};

// The beam from the start-th nearest monster to the num-th nearest, chosen afresh every frame.
struct Shandian2 : eng::ComponentOf<Shandian2> {
  std::vector<eng::Ref<eng::Entity>> s;
  eng::Ref<eng::Entity> aaa;
  eng::Ref<eng::Entity> aaa1;
  eng::Ref<eng::Entity> tr;
  std::int32_t num = 1;
  std::int32_t start_ = -5;
  void start() override;
  void update() override;

 private:
  void ssccz();
};

// Straight mover: flies along the direction from the world origin toward a random monster.
struct xfff : eng::ComponentOf<xfff> {
  eng::Vec3 ss{0.0f};
  float speed = 1;
  void start() override;
  void update() override;
};

// Forward mover along its own right axis.
struct jianqi : eng::ComponentOf<jianqi> {
  float speed = 0;
  float time = 0;
  void update() override;
};

// Turns its right axis toward the nearest monster every frame.
struct lookat2d : eng::ComponentOf<lookat2d> {
  void update() override;
};

// The same turn, once.
struct jig1 : eng::ComponentOf<jig1> {
  void start() override;
};

// Moves onto the nearest monster, once.
struct jianyu : eng::ComponentOf<jianyu> {
  void start() override;
};

// Faces the hero's side, once.
struct skillsize : eng::ComponentOf<skillsize> {
  void start() override;
};

}  // namespace game
