#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace eng {

// How a renderer's pixels are made. Cull shows the left fraction "_cull" of the sprite (life and experience
// bars); Int blends the sprite toward white by "_int" (hit flash); Additive adds light (glows, projectiles);
// ScreenEffect is a full-screen pass after the camera has drawn.
enum class ShaderKind { Default, Cull, Int, Additive, ScreenEffect };

// Float and colour properties by name. A renderer holds its material by value, so every renderer has its own
// instance and setting "_cull" on one life bar leaves the others alone.
class Material {
 public:
  Material() = default;
  explicit Material(ShaderKind kind) : kind_(kind) {}

  ShaderKind kind() const { return kind_; }
  void setKind(ShaderKind kind) { kind_ = kind; }

  bool hasFloat(std::string_view name) const { return findFloat(name) != nullptr; }
  float getFloat(std::string_view name, float fallback = 0.0f) const {
    const float* v = findFloat(name);
    return v ? *v : fallback;
  }
  void setFloat(std::string_view name, float value) {
    if (float* v = findFloat(name)) {
      *v = value;
      return;
    }
    floats_.emplace_back(std::string(name), value);
  }
  Color getColor(std::string_view name, Color fallback = {}) const {
    for (auto& [k, c] : colors_)
      if (k == name) return c;
    return fallback;
  }
  void setColor(std::string_view name, Color value) {
    for (auto& [k, c] : colors_)
      if (k == name) {
        c = value;
        return;
      }
    colors_.emplace_back(std::string(name), value);
  }

 private:
  // A handful of properties each: a flat list beats a hash map here.
  const float* findFloat(std::string_view name) const {
    for (auto& [k, v] : floats_)
      if (k == name) return &v;
    return nullptr;
  }
  float* findFloat(std::string_view name) {
    for (auto& [k, v] : floats_)
      if (k == name) return &v;
    return nullptr;
  }

  ShaderKind kind_ = ShaderKind::Default;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace eng
