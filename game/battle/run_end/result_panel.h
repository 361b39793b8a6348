#pragma once
// The result panel's own upkeep: on a defeat it offers the revive row instead of the plain way back (until
// the player gives the revive up), and when it closes (a revive) it clears the banners placed under it, so
// the next result shows only its own.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/MyData.h"

namespace game {

struct result_panel : eng::ComponentOf<result_panel> {
  MyData* md = nullptr;
  eng::Ref<eng::Entity> defeatRow;  // shown while the hero's life is at 0 or below (revive, back)
  eng::Ref<eng::Entity> otherRow;   // shown otherwise (back)
  bool declined = false;            // the player gave the revive up: the plain row shows until the panel closes

  void update() override;
  void onDisable() override;
};

}  // namespace game
