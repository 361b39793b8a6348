#pragma once
#include "engine/scene/component.h"

namespace game {

struct MyData;

// A one-off heal for the boss made from the template named boss15: `t` seconds in, it sets that boss's
// life to the run's boss life + 100, at most 1000, and removes itself. Without that boss it waits.
struct AddBossLife : eng::ComponentOf<AddBossLife> {
  float time = 0;
  float t = 5;
  MyData* md = nullptr;

  static constexpr const char* kHealed = "boss15(Clone)";
  static constexpr float kHeal = 100, kCap = 1000;

  void update() override;
};

}  // namespace game
