#include "game/meta/bag_grid.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace game {

void bag_grid::grow() {
  if (!prototype || !count || columns <= 0) return;
  // Whole rows, and one empty cell at least, so a new item always has a place to show.
  const int items = std::max(0, count());
  const int rows = (items + 1 + columns - 1) / columns;
  const int want = std::max(minimumCells, rows * columns);
  while (cells < want) {
    eng::Entity* cell = world().instantiate(prototype, entity());
    if (!cell) return;
    cell->setName("cell" + std::to_string(cells));
    cell->setActive(true);
    if (setIndex) setIndex(*cell, cells);
    ++cells;
  }
}

}  // namespace game
