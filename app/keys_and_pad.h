#pragma once
// Keys and game controllers for the windowed game. Held movement keys (WASD, the arrows), a pad's d-pad
// and left stick go to the game's key steering; a pad's buttons become the UI's keys (A is Enter, B and
// Start are Escape, the d-pad is the arrows). Pads are opened when plugged in and closed when pulled out.
#include <SDL.h>

namespace eng {
class World;
}

namespace app {

// Opens the pads already plugged in. Needs SDL's game-controller subsystem.
void openPads();
// Handles one polled SDL event (after the UI has had it); true when it was a key or pad event.
bool feedKeysAndPad(eng::World& world, const SDL_Event& ev);
void closePads();

}  // namespace app
