#pragma once
// The icon of one rune socket.
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct FW_S : eng::ComponentOf<FW_S> {
  ::game::zb* zb = nullptr;  // the profile
  int i = 1;                 // socket number 1 to 10
  SpriteRef s = nullptr;

  void update() override;
};

}  // namespace game
