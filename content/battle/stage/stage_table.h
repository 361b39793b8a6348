#pragma once
// The fifty stages, one row each: how the arena looks, how wide it is, which monsters come and when, how
// strong they are, which boss ends it, and what it pays.
#include <array>

namespace content {

enum class Ground { Meadow, Crypt, Lava, Ice };

// A hazard monster or hazard that joins the spawning from a clock minute on, with its own base interval.
struct StageHazard {
  const char* path = nullptr;
  int fromMinute = 0;
  float interval = 0;
};

struct StageRow {
  int number = 1;
  Ground ground = Ground::Meadow;
  bool narrow = false;      // a corridor arena, followed by the fixed camera
  float pace = 1;           // multiplies every spawner's base interval (smaller: more monsters)
  float strength = 1;       // multiplies the monsters' life
  float bite = 1;           // multiplies their touch damage
  float threatBite = 1;     // multiplies the touch damage of the stage's threats (hazard monsters and hazards)
  const char* boss = nullptr;
  float bossLife = 1;       // multiplies the boss's life (and boss15's heal with it)
  float bossBite = 1;       // multiplies every damage the stage's boss deals: its touch and everything its attacks make
  int JYmin = 0, JYmax = 0; // experience for a defeat and a victory
  std::array<StageHazard, 4> hazards{};
  // The horde: more of the stage's own monsters, each kind with its own spawner joining at a later minute.
  std::array<StageHazard, 3> waves{};
  float hordeStrength = 1, hordeBite = 1;  // the horde's monsters against the stage's own: life and touch
  // Each base monster's spawn interval (slime, bat, skeleton, caster) is multiplied by its entry: the
  // stage's mix. And every monster of the stage walks this much faster.
  std::array<float, 4> mix{1, 1, 1, 1};
  float speed = 1;
  float bossTouch = 1;  // multiplies the boss's own touch on top of bossBite: lighter in a corridor, where it
                        // cannot be walked round
};

inline constexpr int kStageCount = 50;
// Stage n, 1..50 (out-of-range numbers give the nearest stage).
const StageRow& stageRow(int n);
// The damage of one hit the stages are tuned against at stage n: what a player who upgrades after every
// run deals there (huoyan-progress measures it).
float expectedHit(int n);
// "stage1" ... "stage50".
const char* stageSceneName(int n);

}  // namespace content
