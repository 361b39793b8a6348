/*
 * Zeroes the boss's life, or calls resetProfile on the held profiles with true.
 */
#include "game/tools/test_oi.h"

#include "game/data/MyData.h"
#include "game/tools/profile_reset.h"

namespace game {

void test_oi::gmaeover() {
  // Without a run state the call does nothing.
  if (md) md->boss生命 = 0;
}

void test_oi::desdir() { resetProfile(world(), zb, zb1, save, true); }

}  // namespace game
