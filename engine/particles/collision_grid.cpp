#include "engine/particles/collision_grid.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

void CollisionGrid::build(const std::vector<ShapeProxy>& shapes, const Aabb& area) {
  area_ = area;
  // Cells about the size of a typical piece (a monster), but never more than kMaxCells of them. Long
  // segments (arena walls) do not count toward the typical size.
  float sum = 0;
  int n = 0;
  for (const ShapeProxy& s : shapes)
    if (s.kind != ShapeProxy::Kind::Segment) {
      Vec2 e = s.bounds.size();
      sum += std::max(e.x, e.y);
      ++n;
    }
  float typical = n ? sum / static_cast<float>(n) : 1.0f;
  Vec2 extent = glm::max(area.size(), Vec2(1e-3f));
  float minCell = std::sqrt(extent.x * extent.y / static_cast<float>(kMaxCells));
  cell_ = std::max({typical, minCell, 0.25f});
  inv_ = 1.0f / cell_;
  nx_ = std::max(1, static_cast<int>(std::ceil(extent.x * inv_)));
  ny_ = std::max(1, static_cast<int>(std::ceil(extent.y * inv_)));
  while (nx_ * ny_ > kMaxCells) {  // a long thin area: widen until it fits
    cell_ *= 1.5f;
    inv_ = 1.0f / cell_;
    nx_ = std::max(1, static_cast<int>(std::ceil(extent.x * inv_)));
    ny_ = std::max(1, static_cast<int>(std::ceil(extent.y * inv_)));
  }
  cells_ = nx_ * ny_;

  // Counting sort of the pieces into their cells. The cell table is reserved at its largest once, since the
  // area around the particles changes every frame; the other arrays only grow to their high-water mark.
  if (start_.capacity() < static_cast<std::size_t>(kMaxCells) + 1) {
    start_.reserve(static_cast<std::size_t>(kMaxCells) + 1);
    items_.reserve(4096);
    stamp_.reserve(static_cast<std::size_t>(kMaxCells));
  }
  start_.assign(static_cast<std::size_t>(cells_) + 1, 0u);
  int x0, y0, x1, y1;
  for (const ShapeProxy& s : shapes)
    if (cellRange(s.bounds, x0, y0, x1, y1))
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ++start_[y * nx_ + x + 1];
  for (int c = 0; c < cells_; ++c) start_[c + 1] += start_[c];
  items_.resize(start_[cells_]);
  std::vector<std::uint32_t>& fill = stamp_;  // borrowed as the write cursor of each cell
  fill.assign(start_.begin(), start_.end() - 1);
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (cellRange(shapes[i].bounds, x0, y0, x1, y1))
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) items_[fill[y * nx_ + x]++] = static_cast<std::uint32_t>(i);
  stamp_.assign(shapes.size(), 0u);
  tick_ = 0;
}

}  // namespace eng::detail
