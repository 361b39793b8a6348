#include "game/battle/experience/stader_skill.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/experience/card_words.h"
#include "game/battle/looks.h"
#include "game/battle/paths.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"

namespace game {

void stader_skill::update() {
  auto* md = world().assets().load<MyData>(records::kRunState);
  int entry = entryOfCardWord(getShownText(a.get()));
  // Every card word, knockback and cooldown included: unmatched, their stars kept the last card's colours.
  if (!md || entry < 0 || entry >= int(md->cccc.size())) return;
  int lv = md->cccc[entry].lv;
  if (lv < 0) return;
  const eng::Color lit{1, 1, 1, 1}, unlit{0, 0, 0, 1};
  setShownColor(s1.get(), lv >= 1 ? lit : unlit);
  setShownColor(s2.get(), lv >= 2 ? lit : unlit);
  setShownColor(s3.get(), lv >= 3 ? lit : unlit);
}

}  // namespace game
