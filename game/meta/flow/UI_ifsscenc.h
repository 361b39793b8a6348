#pragma once
// The selector's confirm: hands the stage shown to the stage loader and shows that stage's preview.
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct UI_ifsscenc : eng::ComponentOf<UI_ifsscenc> {
  eng::Ref<eng::Entity> a;               // carries the loader
  eng::Ref<eng::Entity> b;               // carries the selector
  std::vector<eng::SpriteRef> scence;    // preview of stage k at k - 1
  eng::Ref<eng::Entity> scen;            // the image showing the preview

  void ssaa();
};

}  // namespace game
