#pragma once
// The revive panel: the hero back at 300 life, the run end re-armed, time running, the end panels closed.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct yyyyydfs : eng::ComponentOf<yyyyydfs> {
  std::vector<eng::Ref<eng::Entity>> aaa;  // the end-of-run panels to hide
  eng::Ref<eng::Entity> bb;                // carries the run end

  void ssss();
};

// The life a revive gives, whatever the hero's maximum.
inline constexpr float kReviveLife = 300;

}  // namespace game
