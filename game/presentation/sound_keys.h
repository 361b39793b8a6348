#pragma once
// The sounds the game asks for, by key. Content makes a clip for each (content/sounds); game code plays them
// with sounds::play and never needs to know how they sound.
#include <array>

namespace game::sounds {

// The seven weapons in the order of the run's upgrade entries 0 to 6: a shot as each fires, a hit as it
// hurts a monster.
inline constexpr std::array<const char*, 7> kShot = {"shot/flame",  "shot/darts",  "shot/missile", "shot/wheel",
                                                     "shot/halo",   "shot/poison", "shot/stone"};
inline constexpr std::array<const char*, 7> kHit = {"hit/flame", "hit/darts",  "hit/missile", "hit/wheel",
                                                    "hit/halo",  "hit/poison", "hit/stone"};
inline constexpr const char* kMonsterDeath = "monster/death";
inline constexpr const char* kGem = "gem";              // an experience gem picked up
inline constexpr const char* kLevelUp = "levelup";      // the bar is full: the cards come up
inline constexpr const char* kCard = "card";            // a card picked
inline constexpr const char* kHeroHurt = "hero/hurt";
inline constexpr const char* kButton = "button";        // any button, toggle or list pressed
inline constexpr const char* kVictory = "victory";
inline constexpr const char* kDefeat = "defeat";

// The music: a calm loop for the screens, a driving one for battle, the boss theme from the boss phase on.
inline constexpr const char* kMusicCalm = "music/calm";
inline constexpr const char* kMusicBattle = "music/battle";
inline constexpr const char* kMusicBoss = "music/boss";

// Every key above.
inline constexpr std::array<const char*, 25> kAll = {
    kShot[0],      kShot[1], kShot[2],  kShot[3], kShot[4],  kShot[5],   kShot[6],    kHit[0],    kHit[1],
    kHit[2],       kHit[3],  kHit[4],   kHit[5],  kHit[6],   kMonsterDeath, kGem,      kLevelUp,   kCard,
    kHeroHurt,     kButton,  kVictory,  kDefeat,  kMusicCalm, kMusicBattle, kMusicBoss};

// The three music loops.
inline constexpr std::array<const char*, 3> kMusic = {kMusicCalm, kMusicBattle, kMusicBoss};

}  // namespace game::sounds
