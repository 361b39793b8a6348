#pragma once
// Selections that every cell of a screen shares: the bag index of the equipment cells and the
// equipped-slot number of the slot detail widgets. They live as long as the World, across scenes,
// as the screens expect; a fresh World starts from 0 and slot 1.
#include "engine/scene/service.h"

namespace game {

struct MetaSelection final : eng::Service {
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  explicit MetaSelection(eng::World&) {}
  int bagIndex = 0;   // zz.ss
  int slotNumber = 1;  // jbz_zb.inx
};

MetaSelection& metaSelection(eng::World& world);

}  // namespace game
