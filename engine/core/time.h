#pragma once
#include <cstdint>

namespace eng {

// The frame's clock. dt is the unscaled frame time times the global time scale, which survives scene loads.
// It holds no wall-clock time: a run's state depends only on the frame lengths it was given.
struct Time {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // scaled
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;               // scaled time summed over frames
  double unscaledTime = 0.0;
  std::uint64_t frameCount = 0;

  // Physics steps at this length of scaled time; the same number is what the few unscaled counters add.
  static constexpr float fixedDeltaTime = 0.02f;
  float fixedUnscaledDeltaTime() const { return fixedDeltaTime; }
};

}  // namespace eng
