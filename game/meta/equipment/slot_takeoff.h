#pragma once
// The equipped-slot card's take-off button: the selected slot's item goes back to the end of the bag
// and the slot is left empty (no picture), then the profile is saved.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/data/zb.h"

namespace game {

struct slot_takeoff : eng::ComponentOf<slot_takeoff> {
  ::game::zb* a = nullptr;     // the profile
  eng::Ref<eng::Entity> save;  // the save entity

  void takeOff();  // the slot selected on the slot card (jbz_zb's shared selection)
};

}  // namespace game
