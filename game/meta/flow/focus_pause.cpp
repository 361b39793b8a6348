#include "game/meta/flow/focus_pause.h"

#include "engine/scene/world.h"

namespace game {

void focus_pause::onFocusChanged(bool focused) {
  // Already frozen (a level-up choice, the result, the panel itself): that screen keeps the game still.
  if (focused || !panel || panel->activeSelf() || world().time().timeScale == 0) return;
  world().time().timeScale = 0;
  panel->setActive(true);
}

}  // namespace game
