#pragma once
// The two kinds of asset reference the records carry, and their stable keys: a sprite (`tex`) is
// named by its key, an entity template (`gobj`) by the path it was registered under.
#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace game {

using SpriteRef = const eng::Sprite*;           // interned by the asset store: equal keys, same pointer
using TemplateRef = eng::Ref<eng::Entity>;      // a template root; templates live for the process

// "" for an empty reference, and for a template that was not registered under a path.
std::string_view keyOf(SpriteRef s);
std::string_view keyOf(const TemplateRef& t);

// The sprite shown where a stored reference cannot be recovered (drawn so it stands out).
inline constexpr const char* kMissingSprite = "ui/missing";

}  // namespace game
