/*
 * Copies lv and lvint from the profile into the level table on each update and shows the level as
 * text, doing nothing while either record is unavailable.
 */
#include "game/meta/LV_UI.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/shown_text.h"
#include "game/data/lv.h"
#include "game/data/paths.h"
#include "game/data/zb.h"

namespace game {

void LV_UI::update() {
  auto* table = world().assets().load<lv>(records::kLevelTable);
  auto* profile = world().assets().load<zb>(records::kProfile);
  if (!table || !profile) return;
  table->LV = profile->lv;
  table->LVint = profile->lvint;
  setShownText(entity(), std::to_string(table->LV));
}

}  // namespace game
