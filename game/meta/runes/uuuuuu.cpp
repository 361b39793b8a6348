/*
 * Copies iii each frame from the FW_zb1 on a to the one on its own entity.
 */
#include "game/meta/runes/uuuuuu.h"

#include "engine/scene/entity.h"
#include "game/meta/runes/FW_zb1.h"

namespace game {

void uuuuuu::update() {
  if (!a) return;
  auto* from = a->get<FW_zb1>();
  auto* to = entity().get<FW_zb1>();
  if (from && to) to->iii = from->iii;
}

}  // namespace game
