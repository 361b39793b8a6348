#pragma once
// The level requirement of the selected bag rune, as text.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct fg : eng::ComponentOf<fg> {
  eng::Ref<eng::Entity> ss;  // carries the bag detail FW_zb1

  void update() override;
};

}  // namespace game
