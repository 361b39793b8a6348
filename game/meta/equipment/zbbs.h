#pragma once
// The icon of one equipped slot beside the hero figure.
#include "engine/scene/component.h"
#include "game/data/refs.h"

namespace game {

struct zbbs : eng::ComponentOf<zbbs> {
  int inx = 1;  // the slot number this icon shows, 1 to 6 (as jbz_zb numbers them)
  // Shown while the slot is empty (no tex); the profile's empty slots carry no picture of their own.
  SpriteRef empty = nullptr;

  void update() override;
};

}  // namespace game
