/*
 * Picks c or noc from the 摇杆 flag every frame.
 */
#include "game/meta/settings/sttiing1.h"

#include "engine/scene/entity.h"
#include "game/battle/looks.h"

namespace game {

void sttiing1::update() {
  if (md) setShownColor(&entity(), md->摇杆 ? c : noc);
}

}  // namespace game
