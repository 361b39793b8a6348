#pragma once
#include <string>

#include "engine/fwd.h"

namespace game {

// Sets what the entity's text element shows, whichever kind it carries (a label on the canvas or text in
// the world). An entity with no text element is left alone.
void setShownText(eng::Entity& e, const std::string& text);
// What the entity's text element shows; empty for a null entity or one without text.
std::string getShownText(const eng::Entity* e);

}  // namespace game
