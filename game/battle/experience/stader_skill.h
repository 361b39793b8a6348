#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A card's three stars, lit by the level of the entry it shows.
struct stader_skill : eng::ComponentOf<stader_skill> {
  eng::Ref<eng::Entity> a;
  eng::Ref<eng::Entity> s1, s2, s3;
  void update() override;
};

}  // namespace game
