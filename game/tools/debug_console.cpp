/*
 * Creates a debugger entity at construction and again on each scene unload, unless find() already
 * returns one of that name.
 */
#include "game/tools/debug_console.h"

#include "engine/scene/world.h"
#include "game/tools/Debugger.h"

namespace game {

DebugConsole::DebugConsole(eng::World& world) { addTo(world); }

void DebugConsole::sceneUnloaded(eng::World& world) { addTo(world); }

void DebugConsole::addTo(eng::World& world) {
  if (world.find("Debugger")) return;
  world.create("Debugger").add<Debugger>();
}

}  // namespace game
