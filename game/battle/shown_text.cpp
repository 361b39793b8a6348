#include "game/battle/shown_text.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/ui/graphics.h"

namespace game {

void setShownText(eng::Entity& e, const std::string& text) {
  // A label may sit on a child (a number that rises and fades moves its child, not itself).
  if (auto* t = e.getInChildren<eng::ui::Text>(true)) t->text = text;
  if (auto* t = e.getInChildren<eng::TextRenderer>(true)) t->text = text;
}

std::string getShownText(const eng::Entity* e) {
  if (!e) return {};
  if (auto* t = e->getInChildren<eng::ui::Text>(true)) return t->text;
  if (auto* t = e->getInChildren<eng::TextRenderer>(true)) return t->text;
  return {};
}

}  // namespace game
