/*
 * Passes a tap on to the panel only if the panel was readable when the press went down.
 */
#include "game/battle/experience/ifskill_card.h"

#include "game/battle/experience/ifskill.h"

namespace game {

void ifskill_card::onPointerDown(const eng::ui::PointerEvent&) { armed_ = panel && panel->readable(); }

void ifskill_card::onPointerClick(const eng::ui::PointerEvent&) {
  bool armed = armed_;
  // Cleared before the pick, so one press gives at most one pick.
  armed_ = false;
  if (armed && panel) panel->tapped(card);
}

}  // namespace game
