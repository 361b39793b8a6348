#pragma once
#include "engine/scene/component.h"

namespace game {

// Sends its constant push toward the hero's side, once at start: right of the hero, the push's x turns over.
struct foec : eng::ComponentOf<foec> {
  void start() override;
};

}  // namespace game
