#include "content/content.h"

#include "content/battle/battle_content.h"
#include "content/parts.h"

namespace content {

void registerAll(eng::World& world) {
  // Records and templates before scenes; the first scene registered opens the game.
  registerRecords(world);
  registerMonsterTemplates(world);
  registerSkillTemplates(world);
  registerLookTemplates(world);
  registerStageScenes(world);  // stage1 opens the game until the title screens exist
  registerShellScenes(world);
}

}  // namespace content
