#pragma once
// Shows one part of the last sweep's result: its gold, its experience or its item.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/refs.h"

namespace game {

struct ssaodang1 : eng::ComponentOf<ssaodang1> {
  enum class s : int { 金币 = 0, 经验在 = 1, 装备 = 2 };

  ssaodang1::s ss = s::金币;
  eng::Ref<eng::Entity> obj;  // carries the sweep
  SpriteRef empty = nullptr;  // shown for the item before any sweep, or after one that gave none

  void update() override;
};

}  // namespace game
