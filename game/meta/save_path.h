#pragma once
// The between-runs screens write the profile through the one `save` component: reached either
// through an entity the scene hands in or through the entity named "save".
#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace game {

// Saves through the `save` component on e; a null entity or one without it is not acted upon.
void saveThrough(const eng::Ref<eng::Entity>& e);
void saveThrough(eng::Entity* e);
// Saves through the `save` component of the active entity named "save".
void saveByName(eng::World& world);
// Shows or hides an entity that may be missing.
void setActiveIf(const eng::Ref<eng::Entity>& e, bool on);

}  // namespace game
