/*
 * Writes remaining life to the bar's material as a fraction: 10 of 40 gives 0.25.
 */
#include "game/battle/boss/life_bar.h"

#include "game/battle/looks.h"

namespace game::bossing {

void showLife(eng::Entity& bar, float life, float full) {
  setMaterialFloat(&bar, "_cull", full != 0 ? life / full : 0.0f);
}

}  // namespace game::bossing
