#pragma once
// The rune chest: 10 gold for a rune of a rolled quality at the player's level.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/FWk1.h"
#include "game/data/zb.h"

namespace game {

struct rand_FW : eng::ComponentOf<rand_FW> {
  static constexpr int kPrice = 10;

  ::game::FWk1* zbk = nullptr;       // the rune catalogue
  ::game::zb* zb = nullptr;          // the profile
  std::vector<FWk1::zzb> aaa;        // the candidates of the last draw
  FWk1::zzb s;                       // the rune last drawn
  eng::Ref<eng::Entity> xiangzi;     // the chest's opening, shown on each paid draw
  eng::Ref<eng::Entity> xiangziicon; // shows the rune drawn
  eng::Ref<eng::Entity> sdfa;        // shown when gold is short
  // Shown when the rolled quality has nothing at the player's level; the gold is given back then.
  eng::Ref<eng::Entity> none;

  void randzc();
  FWk1::zzb H(int q);  // aaa empty when there is none
};

}  // namespace game
