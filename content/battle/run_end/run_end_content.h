#pragma once
// The stage's run-end and pause screens: the result panel with its banners and animation, the revive
// row, the pause button and panel, and the loader that takes the player back to "star".
namespace eng {
class World;
}

namespace content {

// What a run of stage k pays in experience: on a defeat (JYmin) and on a victory (JYmax). The level
// table's first thresholds are tuned against these: about one win for the first level.
struct RunEndPay {
  int JYmin, JYmax;
};
// The figures are the stage table's own (content/battle/stage/stage_table.cpp).
RunEndPay runEndPay(int stage);

// The banner templates "d_0001_胜利" and "d_0000_失败".
void registerRunEndTemplates(eng::World& world);
// Builds the entity "yyy" with the run end and every panel around it into the stage being built.
void buildRunEnd(eng::World& world, int stage);

}  // namespace content
