/*
 * Polls the sweep on `obj` every update and copies the part chosen by `ss` to its own entity, so
 * the sweep never has to notify it.
 */
#include "game/meta/sweep/ssaodang1.h"

#include <string>

#include "engine/scene/entity.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"
#include "game/meta/sweep/saodang.h"

namespace game {

void ssaodang1::update() {
  if (!obj) return;
  const auto* sweep = obj->get<saodang>();
  if (!sweep) return;
  switch (ss) {
    case s::金币: setShownText(entity(), std::to_string(sweep->jb)); break;
    case s::经验在: setShownText(entity(), std::to_string(sweep->jy)); break;
    // A sweep that gave no item leaves `sp` null.
    case s::装备: setShownSprite(&entity(), sweep->sp ? sweep->sp : empty); break;
  }
}

}  // namespace game
