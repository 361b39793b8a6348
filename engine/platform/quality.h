#pragma once
// Graphics quality levels, lowest first. The render service and the particle world read the current level
// every frame: the lowest turns the full-screen effects off and draws a third of the decorative particles
// (those that hit nothing; particles that deal damage are never thinned), the middle draws two thirds, the
// highest everything. The game's rules never depend on the level.
#include <array>
#include <string_view>

#include "engine/scene/service.h"

namespace eng::platform {

class Quality final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::keepsState;
  struct Level {
    std::string_view name;
    bool postEffects;
    float decorativeParticles;  // fraction of decorative particles emitted
  };
  static constexpr std::array<Level, 3> kLevels{{{"低", false, 1.0f / 3.0f}, {"中", true, 2.0f / 3.0f}, {"高", true, 1.0f}}};

  explicit Quality(World&) {}
  int count() const { return static_cast<int>(kLevels.size()); }
  int current() const { return current_; }
  const Level& level() const { return kLevels[static_cast<std::size_t>(current_)]; }
  // Out-of-range levels are clamped.
  void set(int level);
  void lower() { set(current_ - 1); }
  void raise() { set(current_ + 1); }

 private:
  int current_ = static_cast<int>(kLevels.size()) - 1;
};

}  // namespace eng::platform
