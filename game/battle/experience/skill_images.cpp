/*
 * Matches the card's text to an entry on each update and shows that entry's icon.
 */
#include "game/battle/experience/skill_images.h"

#include "engine/scene/world.h"
#include "game/battle/experience/card_words.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"

namespace game {

void skill_images::update() {
  int entry = entryOfCardWord(getShownText(a.get()));
  // An unknown word or an empty icon slot leaves the sprite as it was.
  if (entry >= 0 && entry < int(ap.size()) && ap[entry]) setShownSprite(&entity(), ap[entry]);
}

}  // namespace game
