#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// Shortens its entity's particle cycle by one second per cooldown level, once at start.
struct LengQUe : eng::ComponentOf<LengQUe> {
  MyData* md = nullptr;
  static constexpr float kShortestCycle = 0.5f;
  void start() override;
};

}  // namespace game
