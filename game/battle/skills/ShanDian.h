#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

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

 private:
  std::vector<eng::Entity*> monsters_;  // reused every frame
};

}  // namespace game
