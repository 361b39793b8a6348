#pragma once
// A fixed item for sale at a set price, with a floating text on purchase.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

struct ytt : eng::ComponentOf<ytt> {
  ::game::zb::zzb a;           // the item sold
  ::game::zb* zb = nullptr;    // the profile, loaded by path on purchase
  int s = 0;                   // the price in gold
  eng::Ref<eng::Entity> gx;    // the floating-text template, loaded by path on purchase
  eng::Ref<eng::Entity> gx1;   // shown when gold is short

  static constexpr const char* kFloatingText = "ins/礼包文字t";

  void sss();  // buy the item
};

}  // namespace game
