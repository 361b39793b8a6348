/*
 * Keeps the graphics level a valid kLevels index: 3 becomes 2.
 */
#include "engine/platform/quality.h"

#include <algorithm>

namespace eng::platform {

void Quality::set(int level) { current_ = std::clamp(level, 0, count() - 1); }

}  // namespace eng::platform
