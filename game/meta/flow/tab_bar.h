#pragma once
// The start screen's bottom tab bar: every frame, the tab whose page is open wears the lit plate and the
// others the plain one, so the bar always says where the player is.
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct tab_bar : eng::ComponentOf<tab_bar> {
  struct tab {
    eng::Ref<eng::Entity> button;  // carries the tab's image
    eng::Ref<eng::Entity> page;    // the page the tab opens
  };
  std::vector<tab> tabs;
  eng::SpriteRef lit = nullptr;    // the open tab's plate
  eng::SpriteRef plain = nullptr;  // every other tab's plate

  void update() override;
};

}  // namespace game
