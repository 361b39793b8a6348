/*
 * Looks the hit flash up by name on each call, keeping no reference.
 */
#include "game/presentation/ainmtor.h"

#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/battle/paths.h"

namespace game {

void ainmtor::ainmmmend() { setAnimatorBool(world().find(names::kHitFlash), "New Bool", false); }

}  // namespace game
