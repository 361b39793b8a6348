#pragma once
// Keeps a rune detail widget on the selection that the bag cells set on another widget.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct uuuuuu : eng::ComponentOf<uuuuuu> {
  eng::Ref<eng::Entity> a;  // carries the FW_zb1 that the cells set

  void update() override;
};

}  // namespace game
