#pragma once
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

// The one uniform generator of the game. Seedable, so a run can be replayed exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { setSeed(seed); }
  void setSeed(std::uint64_t seed);

  // Integer form: a to b - 1 when a < b; b + 1 to a when a > b; a when they are equal.
  int range(int a, int b);
  // Float form: a to b, both ends included.
  float range(float a, float b);
  // 0 to 1 inclusive.
  float value();
  // A point inside the unit circle, uniformly.
  Vec2 insideUnitCircle();

  std::uint64_t nextU64();

 private:
  std::uint64_t s_[4] = {};
};

}  // namespace eng
