#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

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
  eng::KeptFind keptHero_;  // the hero, found once and kept
  eng::KeptFind keptRegistry_;  // the registry, found once and kept
};

}  // namespace game
