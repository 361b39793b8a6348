#include "game/battle/damage_numbers.h"

#include <string>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/battle/shown_text.h"
#include "game/meta/settings/readability_settings.h"

namespace game {

eng::Entity* showDamageNumber(eng::World& w, eng::Entity* numberTemplate, int shown, float damage, float lifeBefore,
                              eng::Vec3 at) {
  if (!numberTemplate || !readability(w).showsNumber(damage, lifeBefore)) return nullptr;
  // The number is written into the template, then copied: the copy carries it.
  setShownText(*numberTemplate, std::to_string(shown));
  return w.instantiate(numberTemplate, at, eng::identityQuat());
}

}  // namespace game
