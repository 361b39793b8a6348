#pragma once
#include "engine/fwd.h"

namespace content {

// The developers' panel of the test scene "测试" (over a stage that is already built): life held at 100,
// seven skill dropdowns and a refresh, fourteen spawn buttons, kill the boss, both profile resets, and the
// debug console.
void buildTestPanel(eng::World& w);

}  // namespace content
