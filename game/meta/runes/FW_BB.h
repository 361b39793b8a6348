#pragma once
// One cell of the rune bag grid; tapping it selects its rune for the bag detail.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

struct FW_BB : eng::ComponentOf<FW_BB> {
  int i = 0;                    // the bag index this cell shows
  ::game::zb* zb = nullptr;     // the profile
  eng::Ref<eng::Entity> obj;    // carries the bag detail FW_zb1 that holds the selection
  SpriteRef ss = nullptr;       // placeholder of an empty cell
  eng::Ref<eng::Entity> obj111; // the bag detail panel

  void s();  // select this cell's rune; open the detail panel when the cell holds one
  void update() override;
};

}  // namespace game
