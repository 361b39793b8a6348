#pragma once
#include <string_view>

#include "engine/core/color.h"
#include "engine/fwd.h"

namespace game {

// Small bridges from the battle's rules to what the player sees. A null entity, or one without the
// needed component, is left alone.

// Sets a float of every renderer's material on the entity ("_cull" of a bar, "_int" of a flash), UI
// images included.
void setMaterialFloat(eng::Entity* e, std::string_view property, float value);
// The float as the entity's first renderer or UI image holds it, or the fallback.
float getMaterialFloat(const eng::Entity* e, std::string_view property, float fallback = 0.0f);
// Sets the sprite of the entity's UI image (or sprite renderer).
void setShownSprite(eng::Entity* e, const eng::Sprite* sprite);
// Sets the colour of the entity's UI image (or renderer).
void setShownColor(eng::Entity* e, eng::Color color);
// Sets a boolean parameter of the entity's animator.
void setAnimatorBool(eng::Entity* e, std::string_view parameter, bool value);

}  // namespace game
