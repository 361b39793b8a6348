#pragma once
// Sound effects play through the sound source on the entity named "sfx". The settings hide that
// entity while effects are off, and a hidden entity is not found: nothing plays.
#include <string>

#include "engine/fwd.h"

namespace game {

inline constexpr const char* kEffectsEntity = "sfx";

// Plays the clip once through the effects entity's source; silent when effects are off.
void playEffect(eng::World& world, const std::string& clip);

}  // namespace game
