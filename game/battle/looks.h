#pragma once
#include <string_view>

#include "engine/fwd.h"

namespace game {

// Small bridges from the battle's rules to what the player sees. A null entity, or one without the
// needed component, is left alone.

// Sets a float of every renderer's material on the entity ("_cull" of a bar, "_int" of a flash).
void setMaterialFloat(eng::Entity* e, std::string_view property, float value);
// Sets a boolean parameter of the entity's animator.
void setAnimatorBool(eng::Entity* e, std::string_view parameter, bool value);

}  // namespace game
