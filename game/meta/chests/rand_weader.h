#pragma once
// The equipment chest: 10 gold for an item of a rolled quality at the player's level.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"

namespace game {

struct rand_weader : eng::ComponentOf<rand_weader> {
  static constexpr int kPrice = 10;

  ::game::zbk* zbk = nullptr;        // source of the draw
  ::game::zb* zb = nullptr;          // the profile
  std::vector<::game::zb::zzb> aaa;         // the candidates of the last draw
  ::game::zb::zzb s;                      // the item last drawn
  eng::Ref<eng::Entity> xiangzi;     // the chest's opening, shown on each paid draw
  eng::Ref<eng::Entity> xiangziicon; // shows the item drawn
  eng::Ref<eng::Entity> asds;        // shown when gold is short
  // Shown when the rolled quality has nothing at the player's level; the gold is given back then.
  eng::Ref<eng::Entity> none;

  void randzc();           // one paid draw
  ::game::zb::zzb H(int q);        // an entry of quality q at the player's level (aaa empty when there is none)
};

}  // namespace game
