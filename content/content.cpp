#include "content/content.h"

#include "content/parts.h"

namespace content {

void registerAll(eng::World& world) {
  // Records and templates before scenes; the first scene registered opens the game.
  registerRecords(world);
  registerShellScenes(world);
}

}  // namespace content
