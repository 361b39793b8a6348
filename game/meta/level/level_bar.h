#pragma once
// The experience bar beside the level label: the profile's experience against the level table's
// threshold for its level, as a fill and as "n/m" text.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct level_bar : eng::ComponentOf<level_bar> {
  eng::Ref<eng::Entity> fill;  // an image filled from the left
  eng::Ref<eng::Entity> text;  // "experience/threshold"

  void update() override;
};

}  // namespace game
