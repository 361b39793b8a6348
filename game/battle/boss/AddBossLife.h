#pragma once
#include "engine/scene/component.h"

namespace game {

struct MyData;

// A one-off heal for the boss made from the template named boss15: `t` seconds in, it sets that boss's
// life to the run's boss life + `add`, at most `cap`, and removes itself. Without that boss it waits; a
// boss that is down is not healed.
struct AddBossLife : eng::ComponentOf<AddBossLife> {
  float time = 0;
  float t = 5;
  MyData* md = nullptr;
  // 100 and 1000 for the boss's own life; a stage's tougher copy grows both with the life.
  float add = 100, cap = 1000;

  static constexpr const char* kHealed = "boss15(Clone)";

  void update() override;
};

}  // namespace game
