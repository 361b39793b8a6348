#pragma once
// The stage loader: starts the selected stage after the level and stamina checks, and takes the player to
// the start screen or the test scene.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Stages 1 to this many have a place in the loader's scene-name table.
inline constexpr int kStageTableSize = 50;

struct loadingsence : eng::ComponentOf<loadingsence> {
  std::vector<std::string> a;     // scene of stage k at k - 1
  std::string 测试 = "测试";      // the test scene
  int sc = 1;                     // the selected stage, 1-based
  std::string ss;                 // the scene chosen by the last start
  eng::Ref<eng::Entity> sddd;     // shown when stamina is exhausted
  eng::Ref<eng::Entity> 等级不足;  // shown when the level is too low
  eng::Ref<eng::Entity> saveA;    // carries the save component

  // Stage start: level check (stage k needs level k - 1), stamina check, spend one point and save, load
  // the stage; on every path stamina is then capped at 10 and saved again.
  void bu();
  void cs();  // the test scene, time running
  void Dt();  // the start screen, time running
  void Tili();

 private:
  void savegame();
  // The scene name of stage sc, or empty when the table has none or no such scene exists.
  std::string sceneOf(int stage) const;
};

}  // namespace game
