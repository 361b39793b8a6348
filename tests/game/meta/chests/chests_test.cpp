// The equipment and rune chests and the fixed-item purchase.
#include <map>
#include <set>

#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/meta/chests/chest_roll.h"
#include "game/meta/chests/rand_FW.h"
#include "game/meta/chests/rand_weader.h"
#include "game/meta/chests/ytt.h"
#include "game/meta/meta_fixture.h"

namespace {

using game::FWk1;
using game::zb;

// Tests paid draws from two chests and the purchase of one item at a fixed price. The fixture puts
// both chests in one world, where they spend from and add to the same profile p and draw from
// catalogues that each test fills. A test sets the gold, calls randzc, then checks the balance,
// the lists, the notices and in places the save file. A chest whose opening is still active
// ignores randzc, so repeated draws need closeOpenings in between.
class ChestTest : public test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    p->a.clear();
    p->FWFK.clear();
    // Level 3 is what gearOf uses by default and what runesOf gives its named runes, so those
    // entries are candidates.
    p->lv = 3;
    auto& e = world.create("chest");
    gear = &e.add<game::rand_weader>();
    gear->zb = p;
    gear->zbk = &gearCatalogue;
    gear->xiangzi = child("opening", false);
    gear->xiangziicon = world.create("icon");
    gear->xiangziicon->add<eng::ui::Element>();
    // A successful draw puts the item's tex into the sprite of this image.
    gear->xiangziicon->add<eng::ui::Image>();
    gear->asds = child("short", false);
    gear->none = child("none", false);
    auto& r = world.create("rune_chest");
    runes = &r.add<game::rand_FW>();
    runes->zb = p;
    runes->zbk = &runeCatalogue;
    runes->xiangzi = child("rune_opening", false);
    runes->sdfa = child("rune_short", false);
    runes->none = child("rune_none", false);
  }
  // Candidates of every quality at the player's level, framed by entries the draw must never take.
  void gearOf(std::initializer_list<const char*> names, int level = 3) {
    gearCatalogue.zb.clear();
    for (int q = 0; q < 4; ++q) {
      // With three names each quality gets four entries, this one at the wrong level and then the
      // three, so the catalogue holds 16.
      gearCatalogue.zb.push_back(item("别级", zb::s::武器, zb::品质(q), level + 1, "equip/weapon/blue"));
      for (const char* n : names) gearCatalogue.zb.push_back(item(n, zb::s::武器, zb::品质(q), level, "equip/weapon/blue"));
    }
  }
  // The level is fixed at 3 here, with one level 4 rune ahead of the names in each quality. An
  // empty list therefore still leaves four runes, none of them a candidate.
  void runesOf(std::initializer_list<const char*> names) {
    runeCatalogue.a.clear();
    for (int q = 0; q < 4; ++q) {
      runeCatalogue.a.push_back(rune("别级", FWk1::品质(q), 4, false));
      for (const char* n : names) runeCatalogue.a.push_back(rune(n, FWk1::品质(q), 3, false));
    }
  }
  // Many draws in a row: each would rewrite a growing file, which the rule under test does not need.
  void withoutSaving() { saveEntity->setActive(false); }
  void closeOpenings() {
    gear->xiangzi->setActive(false);
    runes->xiangzi->setActive(false);
  }

  game::zbk gearCatalogue;
  FWk1 runeCatalogue;
  game::rand_weader* gear = nullptr;
  game::rand_FW* runes = nullptr;
};

TEST(ChestRoll, QualityFromTheRollTestedFromTheTop) {
  // The rolls sit at both edges of each band: 0 to 49, 50 to 86, 87 to 96 and 97 to 99. That makes
  // 50, 37, 10 and 3 rolls out of 100, the odds checked over many draws below.
  std::pair<int, int> table[] = {{0, 0}, {49, 0}, {50, 1}, {86, 1}, {87, 2}, {96, 2}, {97, 3}, {99, 3}};
  for (auto [r, q] : table) EXPECT_EQ(game::chestQuality(r), q) << r;
}

TEST_F(ChestTest, GoldShortByOneShowsTheNoticeAndTakesNothing) {
  gearOf({"甲", "乙", "丙"});
  runesOf({"甲", "乙", "丙"});
  p->金币 = 9;
  gear->randzc();
  runes->randzc();
  EXPECT_EQ(p->金币, 9);
  EXPECT_TRUE(gear->asds->activeSelf());
  EXPECT_TRUE(runes->sdfa->activeSelf());
  EXPECT_FALSE(gear->xiangzi->activeSelf());
  EXPECT_TRUE(p->a.empty());
  EXPECT_TRUE(p->FWFK.empty());
  EXPECT_FALSE(fileExists());
  p->金币 = -40;  // a hand-edited balance below zero buys nothing either
  gear->randzc();
  EXPECT_EQ(p->金币, -40);
  EXPECT_TRUE(p->a.empty());
}

TEST_F(ChestTest, ExactlyTenGoldBuysOneDrawAndSaves) {
  gearOf({"甲", "乙", "丙"});
  p->金币 = 10;
  gear->randzc();
  EXPECT_EQ(p->金币, 0);
  ASSERT_EQ(p->a.size(), 1u);
  EXPECT_TRUE(gear->xiangzi->activeSelf());
  EXPECT_EQ(gear->xiangziicon->get<eng::ui::Image>()->sprite, p->a[0].tex);
  auto file = saved();
  ASSERT_TRUE(file);
  // The file shows both the payment and the new item, so the save has to come after both changes.
  EXPECT_EQ(file->金币, 0);
  EXPECT_EQ(file->a.size(), 1u);
}

TEST_F(ChestTest, ASecondTapWhileTheChestOpensPaysNothing) {
  gearOf({"甲", "乙", "丙"});
  runesOf({"甲", "乙", "丙"});
  p->金币 = 100;
  gear->randzc();
  gear->randzc();
  // The gear opening is still active here, yet the rune chest sells: each chest is blocked only by
  // its own opening. Four taps thus pay twice, 100 - 2 x 10 = 80.
  runes->randzc();
  runes->randzc();
  EXPECT_EQ(p->金币, 80);
  EXPECT_EQ(p->a.size(), 1u);
  EXPECT_EQ(p->FWFK.size(), 1u);
  closeOpenings();
  gear->randzc();
  EXPECT_EQ(p->金币, 70);
  EXPECT_EQ(p->a.size(), 2u);
}

TEST_F(ChestTest, EquipmentNeverDrawsTheLastCandidate) {
  withoutSaving();
  gearOf({"甲", "乙", "丙"});
  p->金币 = 10 * 2000;
  std::map<std::string, int> seen;
  for (int i = 0; i < 2000; ++i) {
    gear->randzc();
    closeOpenings();
  }
  for (const auto& it : p->a) {
    ++seen[it.name];
    EXPECT_EQ(it.装备等级, 3);
  }
  EXPECT_EQ(seen.count("丙"), 0u);
  EXPECT_EQ(seen.count("别级"), 0u);
  // With the last of three candidates out of reach, the other two share the draws evenly. Over
  // 2000 draws the standard deviation is about 0.011, so 0.05 leaves ample room.
  EXPECT_NEAR(seen["甲"] / 2000.0, 0.5, 0.05);
  EXPECT_NEAR(seen["乙"] / 2000.0, 0.5, 0.05);
}

TEST_F(ChestTest, QualityOddsOverManySeededDraws) {
  withoutSaving();
  gearOf({"甲", "乙"});
  constexpr int n = 10000;
  p->金币 = 10 * n;
  int byQuality[4] = {};
  for (int i = 0; i < n; ++i) {
    gear->randzc();
    closeOpenings();
  }
  for (const auto& it : p->a) ++byQuality[int(it.品质)];
  const double odds[] = {0.50, 0.37, 0.10, 0.03};
  for (int q = 0; q < 4; ++q) EXPECT_NEAR(double(byQuality[q]) / n, odds[q], 0.015) << q;
  // A draw without a candidate would return its gold, so a balance of zero shows that all 10000
  // draws gave an item.
  EXPECT_EQ(p->金币, 0);
}

TEST_F(ChestTest, RunesNeverDrawTheFirstOrTheLast) {
  withoutSaving();
  struct Case {
    std::initializer_list<const char*> names;
    std::set<std::string> allowed;
  };
  // Four names leave the middle two. Shorter lists differ: of two names the second is drawn
  // although it is the last, and a single name is drawn itself.
  for (const Case& c : {Case{{"甲", "乙", "丙", "丁"}, {"乙", "丙"}}, Case{{"甲", "乙"}, {"乙"}}, Case{{"甲"}, {"甲"}}}) {
    runesOf(c.names);
    p->FWFK.clear();
    p->金币 = 10 * 400;
    for (int i = 0; i < 400; ++i) {
      runes->randzc();
      closeOpenings();
    }
    std::set<std::string> seen;
    for (const auto& r : p->FWFK) seen.insert(r.name);
    // Equal sets also demand that each allowed rune turns up within the 400 draws, not just that
    // no other does.
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST_F(ChestTest, NoCandidateAtThePlayersLevelGivesTheGoldBack) {
  gearOf({"甲"}, 9);  // nothing at level 3
  runesOf({});
  p->金币 = 25;
  gear->randzc();
  runes->randzc();
  // 25 gold covers both prices, so the chests get past the gold check and fail only for want of a
  // candidate.
  EXPECT_EQ(p->金币, 25);
  EXPECT_TRUE(p->a.empty());
  EXPECT_TRUE(p->FWFK.empty());
  EXPECT_TRUE(gear->none->activeSelf());
  EXPECT_TRUE(runes->none->activeSelf());
  EXPECT_FALSE(gear->xiangzi->activeSelf()) << "no opening for nothing: the next tap works";
}

TEST_F(ChestTest, TheFixedItemCostsItsPriceAndWaitsForTheNextSave) {
  auto& e = world.create("shop_item");
  // The shop is not handed p here, yet the checks below expect it to charge and fill that same
  // profile.
  auto& shop = e.add<game::ytt>();
  shop.a = item("商店剑", zb::s::武器, zb::品质::橙, 0, "equip/weapon/orange");
  shop.s = 30;
  shop.gx1 = child("short", false);
  p->金币 = 29;
  shop.sss();
  EXPECT_EQ(p->金币, 29);
  EXPECT_TRUE(shop.gx1->activeSelf());
  EXPECT_TRUE(p->a.empty());
  p->金币 = 30;
  shop.sss();
  EXPECT_EQ(p->金币, 0);
  ASSERT_EQ(p->a.size(), 1u);
  EXPECT_EQ(p->a[0].name, "商店剑");
  // Unlike a chest draw, sss changes only the profile in memory.
  EXPECT_FALSE(fileExists());
}

}  // namespace
