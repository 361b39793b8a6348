/*
 * Each plate is worked out afresh from its page's activity in the hierarchy; a tab without a page
 * stays plain.
 */
#include "game/meta/flow/tab_bar.h"

#include "engine/scene/entity.h"
#include "game/battle/looks.h"

namespace game {

void tab_bar::update() {
  for (auto& t : tabs) {
    const bool open = t.page && t.page->activeInHierarchy();
    setShownSprite(t.button.get(), open ? lit : plain);
  }
}

}  // namespace game
