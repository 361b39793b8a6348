#pragma once
// What the stage selector shows: "第 n 关" on its own entity's text, the stage's preview picture and its
// boss, following the selector every frame.
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct stage_number : eng::ComponentOf<stage_number> {
  eng::Ref<eng::Entity> b;                // carries the selector
  std::vector<eng::SpriteRef> scence;     // preview of stage k at k - 1
  eng::Ref<eng::Entity> scen;             // the preview image
  std::vector<eng::SpriteRef> bosses;     // boss of stage k at (k - 1) mod size
  eng::Ref<eng::Entity> boss;             // the boss image

  void update() override;
};

}  // namespace game
