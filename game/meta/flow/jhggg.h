#pragma once
// A button to the start screen (time scale left as it is).
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace game {

struct jhggg : eng::ComponentOf<jhggg> {
  void k() { world().loadScene("star"); }
};

}  // namespace game
