/*
 * Draws the rune at bag index i, or the placeholder past the bag's end. A tap passes i on even
 * from an empty cell, but opens the panel only for a filled one.
 */
#include "game/meta/runes/FW_BB.h"

#include "engine/scene/entity.h"
#include "game/battle/looks.h"
#include "game/meta/runes/FW_zb1.h"

namespace game {

void FW_BB::update() {
  if (!zb || int(zb->FWFK.size()) < i + 1) {
    setShownSprite(&entity(), ss);
    return;
  }
  setShownSprite(&entity(), zb->FWFK[std::size_t(i)].tex);
}

void FW_BB::s() {
  if (obj)
    if (auto* d = obj->get<FW_zb1>()) d->iii = i;
  if (zb && i < int(zb->FWFK.size()) && obj111) obj111->setActive(true);
}

}  // namespace game
