// What each weapon level brings, read from the tables alone: about a quarter more damage per second against
// a crowd than the level below, and a change the player is told of on the card.
#include <string>

#include "content/battle/battle_content.h"
#include "content/content.h"
#include "game/battle/skills/weapon_book.h"
#include "game/data/MyData.h"
#include "support/fixture.h"

namespace {

class WeaponTables : public test::WorldTest {};

TEST_F(WeaponTables, EveryLevelAddsFifteenToFortyPercentAndSomethingToSee) {
  content::registerAll(world);
  const auto& book = world.service<game::WeaponBook>();
  const char* names[] = {"flame", "darts", "missile", "wheel", "halo", "poison", "stone"};
  for (int entry = game::MyData::火焰; entry <= game::MyData::石弹; ++entry) {
    EXPECT_GT(content::crowdPerSecond(entry, 1), 0.0f) << names[entry];
    for (int level = 2; level <= 6; ++level) {
      const float growth = content::crowdPerSecond(entry, level) / content::crowdPerSecond(entry, level - 1);
      EXPECT_GE(growth, 1.15f) << names[entry] << " level " << level;
      EXPECT_LE(growth, 1.40f) << names[entry] << " level " << level;
      // "更强" is what a card says when nothing it can name changed.
      const auto* l = book.find(entry, level);
      ASSERT_NE(l, nullptr);
      EXPECT_NE(l->adds, "更强") << names[entry] << " level " << level;
    }
  }
}

}  // namespace
