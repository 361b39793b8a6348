#pragma once
// The game's sounds and music, made at start-up from the synthesiser's instruments: no sound files ship.

namespace content::sounds {

// Registers the maker of every clip with the synthesiser; later calls do nothing.
void registerSounds();

}  // namespace content::sounds
