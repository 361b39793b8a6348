#pragma once
// Drawings for the engine's own tests, registered with the art catalogue: the engine ships no art, so its
// tests draw these plain shapes rather than the game's.
namespace test::art {

inline constexpr const char* white = "test/white";    // 1 x 1 white square
inline constexpr const char* disc = "test/disc";      // 1 x 1 white disc
inline constexpr const char* figure = "test/figure";  // 1.3 x 1.3: a lopsided figure (a red body, a blue arm on its right)
inline constexpr const char* dome = "test/dome";      // 1 x 1: a green dome on transparent
inline constexpr const char* big = "test/big";        // 3.2 x 3.2: a large yellow square
inline constexpr const char* tile = "test/tile";      // 2 x 2 green checked tile, for tiled floors
inline constexpr const char* spark = "test/spark";    // 0.5: an orange glow, for additive effects
inline constexpr const char* frame = "test/frame";    // sliced 128 x 128, border 36: orange band around a dark well
inline constexpr const char* bar = "test/bar";        // sliced 256 x 64, border 28: a red rounded bar
inline constexpr const char* groove = "test/groove";  // sliced 256 x 64, border 28: a dark rounded groove

// Adds the drawings above (once per process).
void registerTestArt();

}  // namespace test::art
