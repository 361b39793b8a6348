#pragma once
#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// What the two periodic emitters share: the template, the elapsed time and the interval, which starts as
// the base interval and is shortened by 0.2 s per cooldown level, never below 0.5 s.
struct PeriodicEmitter {
  eng::Ref<eng::Entity> b;
  float dela = 0;
  float time = 1.0f;
  MyData* md = nullptr;
  float sstime = 0;

 protected:
  // The start step: keeps the base interval and finds the run state.
  void begin(eng::World& world);
  float flooredInterval() const;
  // Adds the frame's dt; fires b at the emitter's place when the elapsed time exceeds the threshold.
  void countAndFire(eng::Component& self, float threshold);
};

}  // namespace game
