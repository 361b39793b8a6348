#pragma once
// What a stage row makes of the monsters: its own strengthened copies of the monster, hazard and boss
// templates and of what the boss's attacks make, and the spawners, the hazards among them joining at their
// minute, all placing what they make inside the stage's arena.
#include <string>
#include <string_view>

#include "content/battle/stage/stage_table.h"
#include "engine/fwd.h"

namespace content {

// "stage/<n>/<base path>": stage n's copy of a monster, boss or boss attack template. The copy's root has
// the base's name (boss15's copies are still named "boss15(Clone)", as its heal looks for).
std::string stageTemplate(int n, std::string_view base);
// "stage/<n>/horde/<base path>": stage n's tougher copy of a base monster, for the horde's waves.
std::string hordeTemplate(int n, std::string_view base);
void registerStageTemplates(eng::World& world, const StageRow& row);
// The four base spawners at the row's pace, one per hazard and one per wave of the horde, each switched on
// at its minute (the waves' cleared when the boss comes); on a corridor they place monsters between its
// walls.
void addStageSpawners(eng::World& world, const StageRow& row, eng::Entity& clock);

}  // namespace content
