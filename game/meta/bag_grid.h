#pragma once
// Keeps a bag grid one row ahead of its bag: cells are copied from a hidden prototype under the grid
// whenever the bag grows past them, so no item is ever out of reach. Cells are never removed; the
// ones past the bag's end show their placeholder.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct bag_grid : eng::ComponentOf<bag_grid> {
  eng::Ref<eng::Entity> prototype;            // an inactive cell; copies go under this entity
  int columns = 5;
  int minimumCells = 20;
  std::function<int()> count;                 // the bag's size
  std::function<void(eng::Entity&, int)> setIndex;  // points a new cell at its bag index
  int cells = 0;                              // cells made so far

  void start() override { grow(); }
  void update() override { grow(); }
  void grow();
};

}  // namespace game
