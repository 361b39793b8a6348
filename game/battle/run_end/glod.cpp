/*
 * Rewrites the label on each update without comparing, and does nothing while zb is null.
 */
#include "game/battle/run_end/glod.h"

#include <string>

#include "game/battle/shown_text.h"

namespace game {

void glod::update() {
  if (zb) setShownText(entity(), std::to_string(zb->金币));
}

}  // namespace game
