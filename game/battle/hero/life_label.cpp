#include "game/battle/hero/life_label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/entity.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"

namespace game {

void life_label::update() {
  if (!md) return;
  int picks = 0;
  for (const auto& e : md->cccc) picks += e.lv;
  // Taken on the first frame, after the loadout and the hero have set the starting levels.
  if (picksAtStart_ < 0) picksAtStart_ = picks;
  level_ = 1 + std::max(0, picks - picksAtStart_);
  // A sliver of life left still reads 1, never 0.
  int life = md->生命 > 0 ? int(std::ceil(md->生命)) : 0;
  if (life == shownLife_ && level_ == shownLevel_) return;
  shownLife_ = life;
  shownLevel_ = level_;
  char line[32];
  std::snprintf(line, sizeof line, "%d  Lv %d", life, level_);
  setShownText(entity(), line);
}

}  // namespace game
