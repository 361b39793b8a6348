/*
 * A plain float colour with constexpr packing and blending, so colours can be compile-time
 * constants.
 */
#pragma once
#include <cstdint>

namespace eng {

// Four floats from 0 to 1: red, green, blue, alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // 0xRRGGBB
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.502) and b = 0.
    return Color{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return Color{r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// t is not clamped: below 0 or above 1 it extrapolates past the two colours.
inline constexpr Color lerp(Color a, Color b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace eng
