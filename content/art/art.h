#pragma once
// The game's drawings: registerArt() adds every sprite key of sprite_keys.h to the engine's art catalogue.

namespace content::art {

// Adds the game's drawings to the art catalogue; later calls do nothing.
void registerArt();

}  // namespace content::art
