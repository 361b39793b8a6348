#pragma once
// Re-check of the run end: clears only its result-paid flag, so a result still standing is paid again.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct wu : eng::ComponentOf<wu> {
  eng::Ref<eng::Entity> b;  // carries the run end

  void fuguo();
};

}  // namespace game
