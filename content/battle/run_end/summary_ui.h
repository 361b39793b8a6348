#pragma once
// The run's figures on the result panel and the pause panel: the held weapons' table, and the summary with
// its chart and the recap of a defeat.
#include "engine/core/math.h"
#include "engine/fwd.h"

namespace game {
struct MyData;
struct gameover;
}  // namespace game

namespace content {

// The result panel's figures inside `plate` (1000 wide): the summary cells at the top (the run end's
// experience and gold go in two of them), the weapons' table, the chart and the recap below.
void buildResultFigures(eng::World& w, eng::Entity& plate, game::MyData* md, game::gameover& g);
// The pause panel's table of held weapons, `height` tall, its top `top` below the top of `panel`.
void buildPauseTable(eng::World& w, eng::Entity& panel, game::MyData* md, float top, float height);

}  // namespace content
