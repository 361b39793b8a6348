#pragma once
// A uniform grid over the collider pieces near the particles, rebuilt once a frame, so that each particle
// tests only the pieces in the cells its path crosses. Flat arrays reused from frame to frame.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/geometry.h"

namespace eng::detail {

class CollisionGrid {
 public:
  // At most this many cells; a wider area gets bigger cells.
  static constexpr int kMaxCells = 16384;

  void build(const std::vector<ShapeProxy>& shapes, const Aabb& area);

  // Calls f(index) once for each piece in the cells the box covers, until f returns false.
  template <class F>
  void visit(const Aabb& box, F&& f) {
    if (cells_ == 0) return;
    int x0, y0, x1, y1;
    if (!cellRange(box, x0, y0, x1, y1)) return;
    if (++tick_ == 0) {
      std::fill(stamp_.begin(), stamp_.end(), 0u);
      tick_ = 1;
    }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        int c = y * nx_ + x;
        for (std::uint32_t i = start_[c]; i < start_[c + 1]; ++i) {
          std::uint32_t s = items_[i];
          if (stamp_[s] == tick_) continue;
          stamp_[s] = tick_;
          if (!f(s)) return;
        }
      }
  }

  int columns() const { return nx_; }
  int rows() const { return ny_; }
  float cellSize() const { return cell_; }

 private:
  bool cellRange(const Aabb& box, int& x0, int& y0, int& x1, int& y1) const {
    if (!box.overlaps(area_)) return false;
    x0 = cellOf(box.min.x - area_.min.x, nx_);
    x1 = cellOf(box.max.x - area_.min.x, nx_);
    y0 = cellOf(box.min.y - area_.min.y, ny_);
    y1 = cellOf(box.max.y - area_.min.y, ny_);
    return true;
  }
  int cellOf(float fromMin, int n) const {
    int c = static_cast<int>(fromMin * inv_);
    return c < 0 ? 0 : (c >= n ? n - 1 : c);
  }

  Aabb area_;
  float cell_ = 1, inv_ = 1;
  int nx_ = 0, ny_ = 0, cells_ = 0;
  std::vector<std::uint32_t> start_;  // cells_ + 1 offsets into items_
  std::vector<std::uint32_t> items_;
  std::vector<std::uint32_t> stamp_;  // per piece: the visit that last saw it
  std::uint32_t tick_ = 0;
};

}  // namespace eng::detail
