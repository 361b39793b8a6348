#pragma once
// The stage selector: the stage number shown, starting at the stage after the player's level, moved by
// next and previous within 1 to 48. It never checks the level itself.
#include "engine/scene/component.h"

namespace game {

inline constexpr int kLastSelectableStage = 48;

struct ifscene : eng::ComponentOf<ifscene> {
  int num = 1;

  void start() override { scence(); }
  // Back to the stage after the player's level (not clamped: level 48 or more starts above 48).
  void scence();
  void nn() { num = 1; }
  void Transformoffect();   // next
  void Transformoffect1();  // previous

 private:
  void showNumber(bool playState);
};

}  // namespace game
