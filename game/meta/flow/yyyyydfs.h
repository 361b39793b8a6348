#pragma once
// The revive panel: the hero back at 300 life, the run end re-armed, time running, the end panels closed.
// It revives once a run (the stage scene's life): after that its button is gone and a press does nothing;
// the advert's revive stays on offer.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct yyyyydfs : eng::ComponentOf<yyyyydfs> {
  std::vector<eng::Ref<eng::Entity>> aaa;  // the end-of-run panels to hide
  eng::Ref<eng::Entity> bb;                // carries the run end
  eng::Ref<eng::Entity> offer;             // the button that offers it: hidden once it has been used
  bool used = false;                       // this run has had its free revive

  void ssss();
};

// The life a revive gives, whatever the hero's maximum.
inline constexpr float kReviveLife = 300;

}  // namespace game
