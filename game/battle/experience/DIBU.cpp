/*
 * Rebuilds the held icons each frame and shows the one at this slot's index. A tap counts through
 * `cccc` by the same rule, so both loops must skip the same entries.
 */
#include "game/battle/experience/DIBU.h"

#include "engine/scene/world.h"
#include "game/battle/experience/weapon_tip.h"
#include "game/battle/looks.h"
#include "game/data/MyData.h"

namespace game {

void DIBU::update() {
  li.clear();
  if (md) {
    aaa = &md->cccc;
    for (int i = 0; i < 7 && i < int(md->cccc.size()); ++i)
      if (md->cccc[i].lv > 0) li.push_back(img[i]);
  }
  a();
}

void DIBU::a() {
  auto slot = static_cast<std::size_t>(f);
  if (li.size() > slot) setShownSprite(&entity(), li[slot]);
}

}  // namespace game

namespace game {

void DIBU::tap() {
  if (!md || !tip) return;
  int held = 0;
  for (int i = 0; i < 7 && i < int(md->cccc.size()); ++i) {
    if (md->cccc[i].lv <= 0) continue;
    // With levels 0, 2, 1 and slot 1, index 1 counts as held 0 and index 2 matches.
    if (held++ == static_cast<int>(f)) {
      tip->show(i);
      return;
    }
  }
}

}  // namespace game
