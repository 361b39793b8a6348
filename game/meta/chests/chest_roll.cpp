/*
 * Grades a roll by the first threshold it meets: 90 gives 2.
 */
#include "game/meta/chests/chest_roll.h"

namespace game {

int chestQuality(int r) {
  if (r >= 97) return 3;
  if (r >= 87) return 2;
  if (r >= 50) return 1;
  return 0;
}

}  // namespace game
