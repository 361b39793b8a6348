/*
 * Derives the panel's visibility from the stored life on every update; without a run-state record
 * the panel stays as it was.
 */
#include "game/presentation/ifshgow.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"

namespace game {

void ifshgow::update() {
  if (!a || !world().assets().hasRecord(records::kRunState)) return;
  const MyData* md = world().assets().load<MyData>(records::kRunState);
  if (md) a->setActive(md->生命 <= 0);
}

}  // namespace game
