#pragma once
// The game's sounds and music, made at start-up from the synthesiser's instruments (no sound files ship),
// and the pieces that put them into scenes and templates.
namespace eng {
class Entity;
class World;
}  // namespace eng

namespace content::sounds {

// Registers the maker of every clip with the synthesiser; later calls do nothing.
void registerSounds();

// A scene's sound: the sound-effects entity (the SoundBoard), the music entity playing `music` in a loop,
// and the two settings displays that show each exactly while the profile's flag is on. Returns the music
// entity. Every scene builder calls it once.
eng::Entity& addSceneSound(eng::World& w, const char* music);

// The battle's music and level-up sound: the battle loop, the boss theme once `clock` (the stage clock) has
// brought the boss, and the level-up sound as the cards come up on `canvas`.
void addBattleSound(eng::World& w, eng::Entity& canvas, eng::Entity& clock);

// The sounds of the battle's templates: each weapon's shot and hit, a monster's death. Called after the
// templates are registered.
void registerSoundCues(eng::World& w);

}  // namespace content::sounds
