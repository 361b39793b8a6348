/*
 * Puts the icon of socket i on its own entity each frame; without a profile or socket the picture
 * stays.
 */
#include "game/meta/runes/FW_S.h"

#include "engine/scene/entity.h"
#include "game/battle/looks.h"
#include "game/meta/runes/rune_sockets.h"

namespace game {

void FW_S::update() {
  if (!zb) return;
  if (const auto* socket = socketNumbered(*zb, i)) setShownSprite(&entity(), socket->tex);
}

}  // namespace game
