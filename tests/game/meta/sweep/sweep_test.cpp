// The sweep and its result widgets.
#include <set>

#include "engine/assets/assets.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/shown_text.h"
#include "game/data/zbk.h"
#include "game/meta/sweep/saodang.h"
#include "game/meta/sweep/ssaodang1.h"
#include "game/meta/meta_fixture.h"

namespace {

using game::zb;

// Runs sweeps through saodang::sd() and checks what each one takes from and adds to the profile. A
// paid sweep costs one stamina point, rolls gold into jb and experience into jy, and draws a blue
// item of the player's level from the catalogue into the bag p->a. The candidates gather in lan,
// which is not cleared between sweeps, so the chances depend on how many have run. The result
// widgets read the same saodang, so they show its last sweep.
class SweepTest : public test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    catalogue = world.assets().load<game::zbk>(game::records::kCatalogue);
    ASSERT_NE(catalogue, nullptr);
    p->a.clear();
    p->lv = 4;
    p->体力 = 5;
    // The clock fields get a known date, which the sweep has to copy into the stamp fields syear
    // to shour.
    p->year = 2026, p->month = 12, p->day = 22, p->hour = 12;
    auto& panel = world.create("sweep_panel");
    sweep = &panel.add<game::saodang>();
    sweep->sdf = child("no_stamina", false);
    sweep->saveA = saveEntity;
    sweep->noItem = child("no_item", false);
  }
  // A catalogue of blue items at the player's level named by the letters, and one red one.
  void catalogueOf(std::initializer_list<const char*> names) {
    catalogue->zb.clear();
    // The red item has the right level but the wrong quality, so it must never become a candidate.
    catalogue->zb.push_back(item("红", zb::s::武器, zb::品质::红, 4, "equip/weapon/red"));
    for (const char* n : names) catalogue->zb.push_back(item(n, zb::s::武器, zb::品质::蓝, 4, "equip/weapon/blue"));
  }

  // For tests with hundreds or thousands of sweeps: both the save entity and the sweep's reference
  // to it are put out of use.
  void withoutSaving() {
    saveEntity->setActive(false);
    sweep->saveA = nullptr;
  }

  game::zbk* catalogue = nullptr;
  game::saodang* sweep = nullptr;
};

TEST_F(SweepTest, OneStaminaPointPaysOnceThenTheNoticeShows) {
  p->体力 = 1;
  const int gold = p->金币, exp = p->lvint;
  sweep->sd();
  EXPECT_EQ(p->体力, 0);
  ASSERT_EQ(p->a.size(), 1u);
  EXPECT_EQ(p->a[0].品质, zb::品质::蓝);
  EXPECT_EQ(p->a[0].装备等级, 4);
  // The amounts are random, so the change is compared with what the sweep says it rolled.
  EXPECT_EQ(p->金币, gold + sweep->jb);
  EXPECT_EQ(p->lvint, exp + sweep->jy);
  EXPECT_EQ(p->syear, 2026);
  EXPECT_EQ(p->smonth, 12);
  EXPECT_EQ(p->sday, 22);
  EXPECT_EQ(p->shour, 12);
  auto file = saved();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->体力, 0);
  EXPECT_EQ(file->a.size(), 1u);

  // Kept to show that a press without stamina does not roll again.
  const int lastGold = sweep->jb;
  removeFile();
  sweep->sd();
  EXPECT_TRUE(sweep->sdf->activeSelf());
  EXPECT_FALSE(sweep->entity().activeSelf()) << "the panel hides itself";
  EXPECT_EQ(p->a.size(), 1u);
  EXPECT_EQ(sweep->jb, lastGold);
  EXPECT_TRUE(fileExists()) << "the out-of-stamina press still saves";
}

TEST_F(SweepTest, GoldAndExperienceRangesAtLevelFour) {
  withoutSaving();
  // Exactly one point for each sweep in the loop, so none of them ends in the notice.
  p->体力 = 3000;
  std::set<int> gold, exp;
  for (int i = 0; i < 3000; ++i) {
    sweep->sd();
    gold.insert(sweep->jb);
    exp.insert(sweep->jy);
  }
  EXPECT_EQ(gold, (std::set<int>{0, 1}));
  EXPECT_EQ(*exp.begin(), 0);
  EXPECT_EQ(*exp.rbegin(), 9);
  // All ten values from 0 to 9 must turn up. If they are equally likely, 3000 sweeps make a
  // missing one practically impossible.
  EXPECT_EQ(exp.size(), 10u);
}

TEST_F(SweepTest, TheLastCatalogueEntryNeverComes) {
  withoutSaving();
  catalogueOf({"甲", "乙"});
  // Blue and of level 4, so only its place at the end of the list can keep it out.
  catalogue->zb.push_back(item("末", zb::s::武器, zb::品质::蓝, 4, "equip/weapon/blue"));
  p->体力 = 300;
  for (int i = 0; i < 300; ++i) sweep->sd();
  for (const auto& it : p->a) EXPECT_NE(it.name, "末");
}

TEST_F(SweepTest, CandidatesPileUpOverSweepsOfOneVisit) {
  withoutSaving();
  catalogueOf({"甲", "乙", "丙", "尾"});  // "尾" is the last entry: never examined
  p->体力 = 1;
  sweep->sd();
  EXPECT_EQ(sweep->lan.size(), 3u);
  EXPECT_NE(p->a[0].name, "丙") << "the first sweep draws from 0 to size - 2";
  // Later sweeps: lan doubles, so 丙 can come.
  p->体力 = 400;
  // The second sweep has 6 candidates and draws from 0 to 4, so index 2, 丙, is now within reach.
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    sweep->sd();
    seen.insert(p->a.back().name);
  }
  EXPECT_TRUE(seen.count("丙"));
  EXPECT_FALSE(seen.count("尾"));
  // Three candidates are added by each of the 401 sweeps, the first one included, which makes
  // 1203.
  EXPECT_EQ(sweep->lan.size(), 3u * 401);
}

TEST_F(SweepTest, NoBlueItemOfTheLevelStillPaysTheRestWithANotice) {
  catalogue->zb.clear();
  catalogue->zb.push_back(item("红", zb::s::武器, zb::品质::红, 4, "equip/weapon/red"));
  sweep->sd();
  // The point is spent, from 5 to 4, even though no item was found.
  EXPECT_EQ(p->体力, 4);
  EXPECT_TRUE(p->a.empty());
  EXPECT_EQ(sweep->sp, nullptr);
  EXPECT_TRUE(sweep->noItem->activeSelf());
}

TEST_F(SweepTest, TheResultWidgetsShowTheLastSweep) {
  // The return type is written out because a lambda would otherwise deduce a plain Entity and try
  // to return a copy.
  auto widget = [&](game::ssaodang1::s which, bool image) -> eng::Entity& {
    auto& e = world.create("result");
    e.add<eng::ui::Element>();
    if (image) e.add<eng::ui::Image>();
    else e.add<eng::ui::Text>();
    auto& w = e.add<game::ssaodang1>();
    w.ss = which;
    w.obj = sweep->entity();
    return e;
  };
  auto& gold = widget(game::ssaodang1::s::金币, false);
  auto& exp = widget(game::ssaodang1::s::经验在, false);
  auto& icon = widget(game::ssaodang1::s::装备, true);
  sweep->sd();
  frames(1);
  EXPECT_EQ(game::getShownText(&gold), std::to_string(sweep->jb));
  EXPECT_EQ(game::getShownText(&exp), std::to_string(sweep->jy));
  // The newest item is at the back of the bag, so its picture is the one the icon must show.
  EXPECT_EQ(icon.get<eng::ui::Image>()->sprite, p->a.back().tex);
}

}  // namespace
