#pragma once
#include "engine/fwd.h"

namespace content {

// The desktop advert overlay's template, and the desktop advert network that shows it.
void registerRewardedVideo(eng::World& world);

}  // namespace content
