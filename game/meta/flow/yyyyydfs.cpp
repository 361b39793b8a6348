/*
 * Undoes a defeat in one call, skipping any record or entity that is missing.
 */
#include "game/meta/flow/yyyyydfs.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/run_end/gameover.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"

namespace game {

void yyyyydfs::ssss() {
  if (used) return;
  // Spent even if the lookups below find nothing.
  used = true;
  if (offer) offer->setActive(false);
  if (auto* md = world().assets().load<MyData>(records::kRunState)) md->生命 = kReviveLife;
  if (auto* g = bb ? bb->get<gameover>() : nullptr) {
    g->istr = false;
    g->s = false;
  }
  // Time restarts even when bb carries no gameover.
  world().time().timeScale = 1;
  for (auto& e : aaa)
    if (e) e->setActive(false);
}

}  // namespace game
