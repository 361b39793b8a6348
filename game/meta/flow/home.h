#pragma once
// The start screen: reads the save file over the profile when it starts, and switches back to itself from
// the other panels.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct home : eng::ComponentOf<home> {
  std::vector<eng::Ref<eng::Entity>> a;  // the panels kaishi hides
  eng::Ref<eng::Entity> save;

  void start() override;
  // Hides every panel of a, then shows the start screen's own entity.
  void kaishi();
};

}  // namespace game
