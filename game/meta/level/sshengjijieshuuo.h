#pragma once
// A lock over a part of a screen, lifted from a given player level on.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct sshengjijieshuuo : eng::ComponentOf<sshengjijieshuuo> {
  int LV = 0;               // the level that lifts the lock
  eng::Ref<eng::Entity> a;  // the lock

  void update() override;
};

}  // namespace game
