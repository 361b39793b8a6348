#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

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

}  // namespace game
