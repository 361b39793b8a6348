/*
 * Sets boss生命 to 0, or resets the profile keeping its gift flags.
 */
#include "game/tools/test.h"

#include "game/data/MyData.h"
#include "game/tools/profile_reset.h"

namespace game {

void test::gmaeover() {
  if (md) md->boss生命 = 0;
}

void test::desdir() { resetProfile(world(), zb, zb1, save, false); }

}  // namespace game
