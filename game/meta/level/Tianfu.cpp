/*
 * Each press checks the table's LV against lvint before flipping s; a missing table counts as
 * locked.
 */
#include "game/meta/level/Tianfu.h"

#include "engine/scene/entity.h"
#include "game/data/lv.h"

namespace game {

void Tianfu::ss() {
  if (!lv || lvint > lv->LV) {
    if (locked) locked->setActive(true);
    return;
  }
  if (a) a->setActive(!s);
  s = !s;
}

}  // namespace game
