/*
 * Gives access to the world's one MetaSelection, so its users share the same numbers.
 */
#include "game/meta/selection.h"

#include "engine/scene/world.h"

namespace game {

MetaSelection& metaSelection(eng::World& world) { return world.service<MetaSelection>(); }

}  // namespace game
