/*
 * Expands one seed into 256 bits of state; the other draws are built on nextU64(), so the same
 * seed and order of calls repeat the same numbers.
 */
#include "engine/core/random.h"

#include <cmath>

namespace eng {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
// Uniform integer in [0, n) without modulo bias.
std::uint64_t below(Random& r, std::uint64_t n) {
  // Draws from the incomplete last group are rejected. Scaled down to draws 0..15 with n = 6,
  // limit is 15 - 3 = 12, so each remainder comes from exactly two draws. n must not be 0.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  std::uint64_t v;
  do v = r.nextU64(); while (v >= limit);
  return v % n;
}
}  // namespace

void Random::setSeed(std::uint64_t seed) {
  std::uint64_t x = seed;
  // xoshiro would stay stuck on an all-zero state; splitmix never yields four zeros in a row.
  for (auto& s : s_) s = splitmix(x);
}

std::uint64_t Random::nextU64() {  // xoshiro256**
  std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int a, int b) {
  if (a == b) return a;
  if (a < b) return a + static_cast<int>(below(*this, static_cast<std::uint64_t>(std::int64_t(b) - a)));
  // range(5, 2) draws 0..2 and adds 3, giving 3..5.
  return b + 1 + static_cast<int>(below(*this, static_cast<std::uint64_t>(std::int64_t(a) - b)));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 reaches both 0 and 1.
  return static_cast<float>(nextU64() >> 40) / 16777215.0f;
}

float Random::range(float a, float b) {
  float v = a + (b - a) * value();
  // Rounding may step a hair past an end; keep the promise of [a, b].
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

Vec2 Random::insideUnitCircle() {
  float angle = range(0.0f, 2.0f * kPi);
  // Area grows with the radius squared; without the root, points would crowd the centre.
  float radius = std::sqrt(value());
  return Vec2(std::cos(angle) * radius, std::sin(angle) * radius);
}

}  // namespace eng
