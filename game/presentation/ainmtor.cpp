#include "game/presentation/ainmtor.h"

#include <string>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/looks.h"
#include "game/battle/paths.h"
#include "game/battle/shown_text.h"

namespace game {

void ainmtor::ainmmmend() { setAnimatorBool(world().find(names::kHitFlash), "New Bool", false); }

void guan_num::update() {
  if (!a) return;
  if (auto* registry = a->get<guai_arr>()) setShownText(entity(), std::to_string(registry->s.size()));
}

}  // namespace game
