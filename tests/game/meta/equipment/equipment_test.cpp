// The equipment bag, its detail card and the equipped slots.
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/shown_text.h"
#include "game/meta/equipment/jbz_zb.h"
#include "game/meta/equipment/sttyyff.h"
#include "game/meta/equipment/zbbs.h"
#include "game/meta/equipment/zz.h"
#include "game/meta/meta_fixture.h"

namespace {

using game::zb;
using S = game::zb::s;
using Q = game::zb::品质;

// Drives one bag cell, wired by hand, the way the screen would: a test fills the profile's bag,
// points the cell at an index, presses equip or discard, then checks the profile, the notices and
// the save file. The bag has to be filled before select, because the detail card is printed from
// it at that moment. The last two tests leave the cell alone and check the widgets for worn items
// and stat totals, which read the same profile.
class EquipmentTest : public test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    p->a.clear();
    // Level 5 is what item levels are measured against: an item of level 5 can be worn, one of
    // level 6 is refused.
    p->lv = 5;
    auto& e = world.create("cell");
    e.add<eng::ui::Element>();
    e.add<eng::ui::Image>();
    cell = &e.add<game::zz>();
    cell->a = p;
    cell->save = saveEntity;
    cell->c = world.assets().sprite("ui/frame/empty");
    cell->butt = world.create("button");
    cell->等级不足 = child("level_low", false);
    cell->notice = child("notice", false);
    // Widget 0 is the item's picture and 1 to 10 are texts, so card() is only meaningful from 1
    // up.
    for (int i = 0; i < 11; ++i) {
      auto& w = world.create("w" + std::to_string(i));
      w.add<eng::ui::Element>();
      if (i == 0) w.add<eng::ui::Image>();
      else w.add<eng::ui::Text>();
      cell->s[std::size_t(i)] = w;
    }
  }
  zb::zzb make(const char* name, S slot, int level, Q q = Q::蓝) {
    return item(name, slot, q, level, "equip/weapon/blue");
  }
  void select(int index) {
    cell->b = index;
    cell->goui();
  }
  std::string card(int i) { return game::getShownText(cell->s[std::size_t(i)].get()); }

  game::zz* cell = nullptr;
};

TEST_F(EquipmentTest, EquipIntoAnEmptySlotMovesTheItemAndSaves) {
  p->a = {make("短剑", S::武器, 3), make("布衣", S::衣服, 1)};
  select(0);
  cell->anzhuan();
  EXPECT_EQ(p->武器.name, "短剑");
  ASSERT_EQ(p->a.size(), 1u);
  EXPECT_EQ(p->a[0].name, "布衣");
  auto file = saved();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->武器.name, "短剑");
  EXPECT_EQ(file->a.size(), 1u);
}

TEST_F(EquipmentTest, EquipIntoAnOccupiedSlotPutsTheOldItemAtTheBagsEnd) {
  p->武器 = make("旧剑", S::武器, 0);
  p->a = {make("新剑", S::武器, 4), make("布衣", S::衣服, 1)};
  // The bag goes from [新剑, 布衣] to [布衣] to [布衣, 旧剑]: the size stays 2, but the cell's index 0 now
  // names another item.
  select(0);
  cell->anzhuan();
  EXPECT_EQ(p->武器.name, "新剑");
  ASSERT_EQ(p->a.size(), 2u);
  EXPECT_EQ(p->a[0].name, "布衣");
  EXPECT_EQ(p->a[1].name, "旧剑");
}

TEST_F(EquipmentTest, TheLevelRequirementPassesOnEquality) {
  struct Case {
    int itemLevel;
    bool equips;
  };
  for (Case c : {Case{4, true}, Case{5, true}, Case{6, false}}) {
    SCOPED_TRACE(c.itemLevel);
    removeFile();
    // The slot is emptied each round; otherwise the sword worn in the first round would return to
    // the bag in the second, and a successful equip would not leave the bag empty.
    p->武器 = zb::zzb{};
    p->a = {make("剑", S::武器, c.itemLevel)};
    cell->等级不足->setActive(false);
    select(0);
    cell->anzhuan();
    EXPECT_EQ(p->a.empty(), c.equips);
    EXPECT_EQ(cell->等级不足->activeSelf(), !c.equips);
    EXPECT_EQ(fileExists(), c.equips) << "a refused equip saves nothing";
  }
}

TEST_F(EquipmentTest, EquippingOneOfTwoTwinsRemovesTheEarlierCopy) {
  auto twin = make("双生剑", S::武器, 2);
  auto other = make("布衣", S::衣服, 1);
  p->a = {other, twin, other, other, twin};
  // The item taken out is the first one equal to the selection, not the one at the selected index:
  // choosing 4 removes position 1 and leaves [other, other, other, twin].
  select(4);
  cell->anzhuan();
  ASSERT_EQ(p->a.size(), 4u);
  EXPECT_EQ(p->a[1], other) << "the twin at position 1 went";
  EXPECT_EQ(p->a[3], twin) << "the later copy stays in its place";
  EXPECT_EQ(p->武器, twin);
}

TEST_F(EquipmentTest, DiscardingTheLastItemLeavesASelectionThatChangesNothing) {
  p->a = {make("布衣", S::衣服, 1)};
  const int gold = p->金币;
  select(0);
  cell->maile();
  EXPECT_TRUE(p->a.empty());
  EXPECT_EQ(p->金币, gold) << "discarding pays nothing";
  ASSERT_TRUE(saved());
  EXPECT_TRUE(saved()->a.empty());
  // The selection still names index 0, now past the end: both buttons refuse with a notice.
  removeFile();
  cell->maile();
  cell->anzhuan();
  EXPECT_TRUE(p->a.empty());
  EXPECT_TRUE(cell->notice->activeSelf());
  EXPECT_FALSE(fileExists());
}

TEST_F(EquipmentTest, AnItemOfNoKnownSlotStaysInTheBag) {
  auto odd = make("怪物品", S::武器, 0);
  odd.s = static_cast<S>(9);
  p->a = {odd};
  select(0);
  cell->anzhuan();
  ASSERT_EQ(p->a.size(), 1u);
  EXPECT_TRUE(cell->notice->activeSelf());
}

TEST_F(EquipmentTest, TheBagHasRoomBelowTwelveItems) {
  // The flag is only brought up to date by g(). 11 items still leave room and 12 do not; 30 checks
  // that an overfull bag counts as full too.
  for (auto [n, room] : {std::pair{0, true}, {11, true}, {12, false}, {30, false}}) {
    p->a.assign(std::size_t(n), make("布衣", S::衣服, 1));
    cell->g();
    EXPECT_EQ(p->装备格, room) << n;
  }
}

TEST_F(EquipmentTest, ACellPastTheBagsEndShowsThePlaceholderAndNoButton) {
  p->a = {make("短剑", S::武器, 3)};
  // The index is set without goui(), so the picture and the button must follow from the cell's own
  // work during the next frame.
  cell->b = 1;
  frames(1);
  EXPECT_FALSE(cell->butt->activeSelf());
  EXPECT_EQ(cell->entity().get<eng::ui::Image>()->sprite, cell->c);
  cell->b = 0;
  frames(1);
  EXPECT_TRUE(cell->butt->activeSelf());
  EXPECT_EQ(cell->entity().get<eng::ui::Image>()->sprite, p->a[0].tex);
}

TEST_F(EquipmentTest, TheDetailCardPrintsItsOwnQualityAndSlotWords) {
  const char* quality[] = {"普通", "高级", "神器", "传说"};
  const char* slot[] = {"衣服", "武器", "裤子", "手套", "鞋子", "项链"};
  for (int q = 0; q < 4; ++q)
    for (int s = 0; s < 6; ++s) {
      // The casts tie both word lists to the order of the enums. Level 7 + q is above the player's
      // 5, yet the card still prints it: the requirement matters only when equipping.
      p->a = {make("物品", S(s), 7 + q, Q(q))};
      select(0);
      EXPECT_EQ(card(7), quality[q]);
      EXPECT_EQ(card(8), slot[s]);
      EXPECT_EQ(card(9), "物品");
      EXPECT_EQ(card(10), std::to_string(7 + q));
      EXPECT_EQ(card(1), std::to_string(17 + q));  // the fixture's attack is 10 + level
    }
  // A quality outside the four keeps the word last produced.
  p->a[0].品质 = Q(7);
  select(0);
  EXPECT_EQ(card(7), "传说");
}

TEST_F(EquipmentTest, SlotDetailAndIconsUseTheScreensSlotNumbers) {
  // The screen numbers the slots differently from the enum: number 2 is the shoes here, while S(1)
  // is the weapon and the shoes are S(4).
  p->衣服 = make("衣", S::衣服, 0, Q::紫);
  p->鞋子 = make("鞋", S::鞋子, 0, Q::橙);
  p->武器 = make("剑", S::武器, 0, Q::红);
  p->裤子 = make("裤", S::裤子, 0);
  p->手套 = make("套", S::手套, 0);
  p->项链 = make("链", S::项链, 0);
  auto& name = world.create("name");
  name.add<eng::ui::Element>();
  name.add<eng::ui::Text>();
  name.add<game::jbz_zb>().dd = game::jbz_zb::ss::名称;
  auto& quality = world.create("quality");
  quality.add<eng::ui::Element>();
  quality.add<eng::ui::Text>();
  auto& q = quality.add<game::jbz_zb>();
  q.dd = game::jbz_zb::ss::品质;
  const char* names[] = {"衣", "鞋", "剑", "裤", "套", "链"};
  for (int n = 1; n <= 6; ++n) {
    // The number is set through the quality widget, yet the name widget changes with it, so the
    // chosen slot is shared between the jbz_zb components.
    q.s(n);
    frames(1);
    EXPECT_EQ(game::getShownText(&name), names[n - 1]) << n;
  }
  q.s(1);
  frames(1);
  EXPECT_EQ(game::getShownText(&quality), "紫") << "the slot card prints the member name";
  q.s(0);
  frames(1);
  EXPECT_EQ(game::getShownText(&name), "衣") << "a number outside 1 to 6 leaves the widget as it was";
}

TEST_F(EquipmentTest, StatTotalsShowTheProfilesSixTotals) {
  // Six different values, so that two totals swapped by mistake cannot pass.
  p->攻击 = 11;
  p->吸血 = 12;
  p->护甲 = 13;
  p->击退 = 14;
  p->移动 = 15;
  p->冷却 = 16;
  using T = game::sttyyff::s;
  std::pair<T, int> table[] = {{T::攻击力, 11}, {T::吸血, 12}, {T::护甲, 13}, {T::击退, 14}, {T::移动, 15}, {T::冷却, 16}};
  for (auto [which, want] : table) {
    auto& e = world.create("total");
    e.add<eng::ui::Element>();
    e.add<eng::ui::Text>();
    auto& t = e.add<game::sttyyff>();
    t.zb = p;
    t.ss = which;
    frames(1);
    EXPECT_EQ(game::getShownText(&e), std::to_string(want));
  }
}

}  // namespace
