#pragma once
// Stage 1 under a known load, for the battle benchmarks and the steady-frame tests: a crowd of the three
// melee kinds, and every weapon at its bonus tier as the test panel sets them.
#include <vector>

#include "engine/fwd.h"

namespace test {

// Adds count monsters on a spiral around the arena's centre, the kinds taken in turn.
void addMonsters(eng::World& w, int count);
// Brings the live crowd back up to count; `scratch` is reused so that topping up allocates nothing itself.
void topUpMonsters(eng::World& w, int count, std::vector<eng::Entity*>& scratch);
// Every weapon at level 6, and the loadout rebuilt from it.
void allWeaponsAtSix(eng::World& w);
// Every upgrade marked as maxed, so a full experience bar starts over without offering cards.
void everyUpgradeMaxed(eng::World& w);

}  // namespace test
