/*
 * Clears istr on the gameover that b carries and leaves s alone; without b or that component
 * nothing happens.
 */
#include "game/meta/flow/wu.h"

#include "engine/scene/entity.h"
#include "game/battle/run_end/gameover.h"

namespace game {

void wu::fuguo() {
  if (auto* g = b ? b->get<gameover>() : nullptr) g->istr = false;
}

}  // namespace game
