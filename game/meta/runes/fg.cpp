/*
 * Writes the LV of the rune that the FW_zb1 on ss has selected, reading the profile through the
 * assets each frame.
 */
#include "game/meta/runes/fg.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/shown_text.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/meta/runes/FW_zb1.h"

namespace game {

void fg::update() {
  if (!ss) return;
  const auto* d = ss->get<FW_zb1>();
  const auto* p = world().assets().load<zb>(records::kProfile);
  // An index outside the bag leaves the previous text standing.
  if (!d || !p || d->iii < 0 || d->iii >= int(p->FWFK.size())) return;
  setShownText(entity(), std::to_string(p->FWFK[std::size_t(d->iii)].LV));
}

}  // namespace game
