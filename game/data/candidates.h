#pragma once
// The two catalogue queries that the run end, the chests and the sweep each make with their own
// scan range and draw: entries of one quality at the player's level, in catalogue order.
#include <cstddef>
#include <vector>

#include "game/data/FWk1.h"
#include "game/data/zb.h"

namespace game {

// Appends to out the entries of items[first, last) whose 品质 is q and whose 装备等级 is level.
// A range past the end of the catalogue stops at its end, so "entries 0 to 99" of a shorter
// catalogue scans what there is.
void appendEquipmentCandidates(const std::vector<zb::zzb>& items, std::size_t first, std::size_t last, zb::品质 q,
                               int level, std::vector<zb::zzb>& out);

// Appends to out the runes whose 品质 is q and whose LV is level.
void appendRuneCandidates(const std::vector<FWk1::zzb>& runes, FWk1::品质 q, int level, std::vector<FWk1::zzb>& out);

}  // namespace game
