/*
 * Sets the active state of a from the 音效 flag every frame.
 */
#include "game/meta/settings/sttiing.h"

#include "engine/scene/entity.h"

namespace game {

void sttiing::update() {
  if (md && a) a->setActive(md->音效);
}

}  // namespace game
