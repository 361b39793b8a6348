#include "game/battle/shown_text.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"

namespace game {

void setShownText(eng::Entity& e, const std::string& text) {
  if (auto* t = e.get<eng::TextRenderer>()) t->text = text;
}

}  // namespace game
