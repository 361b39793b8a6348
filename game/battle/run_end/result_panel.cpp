#include "game/battle/run_end/result_panel.h"

#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace game {

void result_panel::update() {
  // Victory is decided first, so a frame with both lives at zero is a victory with no revive.
  const bool defeat = md && md->生命 <= 0 && md->boss生命 > 0 && !declined;
  if (defeatRow && defeatRow->activeSelf() != defeat) defeatRow->setActive(defeat);
  if (otherRow && otherRow->activeSelf() == defeat) otherRow->setActive(!defeat);
}

void result_panel::onDisable() {
  declined = false;
  std::vector<eng::Entity*> banners;
  for (auto* child : transform().children()) {
    std::string_view name = child->entity().name();
    if (name.ends_with("(Clone)")) banners.push_back(&child->entity());
  }
  for (auto* b : banners) world().destroy(*b);
}

}  // namespace game
