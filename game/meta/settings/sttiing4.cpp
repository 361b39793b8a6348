/*
 * Sets the active state of a from the 背景音乐 flag every frame.
 */
#include "game/meta/settings/sttiing4.h"

#include "engine/scene/entity.h"

namespace game {

void sttiing4::update() {
  if (md && a) a->setActive(md->背景音乐);
}

}  // namespace game
