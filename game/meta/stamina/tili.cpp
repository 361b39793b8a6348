/*
 * Writes 体力 to its own entity's text while a profile is set.
 */
#include "game/meta/stamina/tili.h"

#include <string>

#include "game/battle/shown_text.h"

namespace game {

void tili::update() {
  if (zb) setShownText(entity(), std::to_string(zb->体力));
}

}  // namespace game
