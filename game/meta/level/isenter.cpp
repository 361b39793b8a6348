/*
 * Reads and sets one talent's lvup through a bounds-checked lookup, so a missing table or an index
 * outside it leaves both the button and the table unchanged.
 */
#include "game/meta/level/isenter.h"

#include "engine/scene/entity.h"
#include "game/data/TIanFuData.h"

namespace game {

namespace {

TIanFuData::tianfu* talentAt(TIanFuData* table, int index) {
  if (!table || index < 0 || index >= int(table->tf.size())) return nullptr;
  return &table->tf[std::size_t(index)];
}

}  // namespace

void isenter::start() {
  if (auto* t = talentAt(a, lvnum)) entity().setActive(!t->lvup);
}

void isenter::s() {
  auto* t = talentAt(a, lvnum);
  if (!t) return;
  t->lvup = true;
  entity().setActive(false);
}

}  // namespace game
