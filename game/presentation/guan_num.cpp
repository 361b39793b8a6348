/*
 * Polls the registry every update; without `a` or its registry the label keeps its last text.
 */
#include "game/presentation/guan_num.h"

#include <string>

#include "engine/scene/world.h"
#include "game/battle/shown_text.h"
#include "game/battle/spawning/guai_arr.h"

namespace game {

void guan_num::update() {
  if (!a) return;
  if (auto* registry = a->get<guai_arr>()) setShownText(entity(), std::to_string(registry->s.size()));
}

}  // namespace game
