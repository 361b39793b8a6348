/*
 * Measures seconds from static initialisation on the steady clock, which system time changes don't
 * move.
 */
#include "engine/core/time.h"

#include <chrono>

namespace eng {
namespace {
const auto kLaunch = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kLaunch).count();
}

}  // namespace eng
