#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Sets its label to the number of monsters the registry on `a` found last.
struct guan_num : eng::ComponentOf<guan_num> {
  eng::Ref<eng::Entity> a;
  void update() override;
};

}  // namespace game
