#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The stage clock: 61-second minutes of scaled game time, shown as "c:b". At minute 5 it clears the field
// and brings in the boss, once.
struct Timee : eng::ComponentOf<Timee> {
  float a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  bool v = true;
  eng::Ref<eng::Entity> cc;  // the boss template
  MyData* ttime = nullptr;

  void update() override;
};

}  // namespace game
