/*
 * Loads the saved game on start and switches from the other panels to this one.
 */
#include "game/meta/flow/home.h"

#include "engine/scene/entity.h"
#include "game/data/save.h"

namespace game {

void home::start() {
  if (save)
    if (auto* s = save->get<game::save>()) s->loadinggame();
}

void home::kaishi() {
  for (auto& e : a)
    if (e) e->setActive(false);
  // Comes last, so this entity ends up shown even if a lists it.
  entity().setActive(true);
}

}  // namespace game
