/*
 * Jumps onto the hero once at start and does not follow; without a hero it stays put.
 */
#include "game/battle/hazards/offplaypos.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void offplaypos::start() {
  if (eng::Entity* hero = world().find(names::kHero)) transform().setPosition(hero->transform().position());
}

}  // namespace game
