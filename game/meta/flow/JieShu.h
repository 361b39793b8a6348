#pragma once
// Give up: the hero's life goes to 0, so the run ends in a defeat on the next frame.
#include "engine/scene/component.h"
#include "game/data/MyData.h"

namespace game {

struct JieShu : eng::ComponentOf<JieShu> {
  MyData* md = nullptr;

  void jies() {
    if (md) md->生命 = 0;
  }
};

}  // namespace game
