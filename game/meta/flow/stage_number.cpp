/*
 * Shows the selector's stage number and that stage's pictures, refreshed each frame.
 */
#include "game/meta/flow/stage_number.h"

#include <string>

#include "engine/scene/entity.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"
#include "game/meta/flow/ifscene.h"

namespace game {

void stage_number::update() {
  auto* selector = b ? b->get<ifscene>() : nullptr;
  if (!selector) return;
  const int n = selector->num;
  setShownText(entity(), "第 " + std::to_string(n) + " 关");
  if (n < 1) return;
  const auto k = static_cast<std::size_t>(n - 1);
  if (scen && k < scence.size()) setShownSprite(scen.get(), scence[k]);
  // Bosses repeat when there are fewer than stages: with 3, stage 5 has k 4 and shows bosses[1].
  // Previews do not repeat.
  if (boss && !bosses.empty()) setShownSprite(boss.get(), bosses[k % bosses.size()]);
}

}  // namespace game
