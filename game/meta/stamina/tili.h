#pragma once
// The stamina label: shows the profile's stamina on its own entity's text, every frame.
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct tili : eng::ComponentOf<tili> {
  game::zb* zb = nullptr;

  void update() override;
  void startgame() {}  // bound to a button; does nothing
};

}  // namespace game
