#include "game/meta/level/level_bar.h"

#include <algorithm>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/battle/shown_text.h"
#include "game/data/lv.h"
#include "game/data/paths.h"
#include "game/data/zb.h"

namespace game {

void level_bar::update() {
  const auto* table = world().assets().load<lv>(records::kLevelTable);
  const auto* p = world().assets().load<zb>(records::kProfile);
  if (!table || !p) return;
  // A level with no threshold in the table (past its end) shows a full bar and no number to reach.
  const bool known = p->lv >= 0 && p->lv < int(table->LV1.size());
  const int need = known ? table->LV1[std::size_t(p->lv)].lv : 0;
  const float f = need > 0 ? std::clamp(float(p->lvint) / float(need), 0.0f, 1.0f) : 1.0f;
  if (fill)
    if (auto* img = fill->get<eng::ui::Image>()) img->fillAmount = f;
  if (text) setShownText(*text, need > 0 && need < 2147483647 ? std::to_string(p->lvint) + "/" + std::to_string(need)
                                                              : std::to_string(p->lvint));
}

}  // namespace game
