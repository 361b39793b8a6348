#pragma once
// The chest's opening on screen: the chest shakes and swells for a moment (only swells with shakes turned
// off), then gives way to the item drawn, with its name. Restarts each time its entity is shown.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct chest_opening : eng::ComponentOf<chest_opening> {
  eng::Ref<eng::Entity> chest;   // the closed chest's picture
  eng::Ref<eng::Entity> reveal;  // the item drawn (the chest's xiangziicon) and its name
  eng::Ref<eng::Entity> name;    // a label for the drawn item's name
  std::function<std::string()> drawnName;
  float seconds = 0.8f;          // of shaking before the reveal
  float t = 0;

  void onEnable() override;
  void start() override { onEnable(); }
  void update() override;
};

// A floating text: rises and fades, then is destroyed.
struct rise_and_fade : eng::ComponentOf<rise_and_fade> {
  float speed = 160;    // canvas pixels a second
  float life = 1.2f;
  float t = 0;

  void update() override;
};

}  // namespace game
