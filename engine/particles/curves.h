#pragma once
// The value shapes a particle designer sets: a number or a random range, a colour or a random pair, and
// piecewise-linear curves and gradients over a particle's normalised age (0 at birth, 1 at death).
#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace eng {

// A constant when min == max, else a uniform draw between them.
struct FloatRange {
  float min = 0, max = 0;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}  // NOLINT: a plain number is a constant range
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float sample(Random& r) const { return min == max ? min : r.range(min, max); }
};

// One colour, or a uniform blend between two.
struct ColorRange {
  Color min, max;
  ColorRange() = default;
  ColorRange(Color c) : min(c), max(c) {}  // NOLINT
  ColorRange(Color a, Color b) : min(a), max(b) {}
  Color sample(Random& r) const { return min == max ? min : lerp(min, max, r.value()); }
};

namespace detail {
inline Color mulColor(Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace detail

// Straight lines between keys sorted by time; flat before the first key and after the last. With no keys
// it is 1 everywhere.
struct Curve {
  struct Key {
    float time, value;
  };
  std::vector<Key> keys;

  Curve() = default;
  Curve(std::initializer_list<Key> k) : keys(k) {}
  static Curve constant(float v) { return Curve{{0, v}}; }
  static Curve linear(float from, float to) { return Curve{{0, from}, {1, to}}; }

  float evaluate(float t) const {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const Key& b = keys[i];
      if (t < b.time) {
        const Key& a = keys[i - 1];
        float span = b.time - a.time;
        return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
      }
    }
    return keys.back().value;
  }
};

// The same for colours; with no keys it is white (no change).
struct Gradient {
  struct Key {
    float time;
    Color color;
  };
  std::vector<Key> keys;

  Gradient() = default;
  Gradient(std::initializer_list<Key> k) : keys(k) {}
  // Fades from the colour to the same colour transparent.
  static Gradient fadeOut(Color c = Color{}) { return Gradient{{0, c}, {1, c.withAlpha(0)}}; }

  Color evaluate(float t) const {
    if (keys.empty()) return Color{};
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const Key& b = keys[i];
      if (t < b.time) {
        const Key& a = keys[i - 1];
        float span = b.time - a.time;
        return span > 0.0f ? lerp(a.color, b.color, (t - a.time) / span) : b.color;
      }
    }
    return keys.back().color;
  }
};

}  // namespace eng
