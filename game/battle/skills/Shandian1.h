#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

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
  eng::KeptFind keptHero_;  // the hero, found once and kept
  eng::KeptFind keptRegistry_;  // the registry, found once and kept
};

}  // namespace game
