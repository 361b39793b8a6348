// The rune bag, its detail panel and the ten sockets.
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/shown_text.h"
#include "game/meta/runes/FW_BB.h"
#include "game/meta/runes/FW_S.h"
#include "game/meta/runes/FW_zb1.h"
#include "game/meta/runes/YiZhuangBei.h"
#include "game/meta/runes/fg.h"
#include "game/meta/runes/rune_sockets.h"
#include "game/meta/runes/uuuuuu.h"
#include "game/meta/meta_fixture.h"

namespace {

using game::FWk1;
using Q = game::FWk1::品质;

// Drives the rune bag, the detail panel and the ten sockets through their public fields and calls,
// then checks the profile p, the save file and the panels. A test puts runes in p->FWFK, sets
// detail->iii to a bag index and calls anz() to install or mailee() to discard; for the sockets it
// calls O(n) to select and xiexia() to take out. Both panels work on the same profile, so a rune
// moves between bag and socket records there. Selection has to come before the action, because the
// actions take no argument.
class RuneTest : public test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    p->FWFK.clear();
    // Level 5 lets the level 1 runes from make() pass, and sits exactly on the limit that the
    // level test checks with 5 and 6.
    p->lv = 5;
    // Copied before a test fills a socket: it serves both to empty sockets between cases and as
    // the expected record after a rune is taken out.
    blank = p->FW1;
    auto& d = world.create("detail");
    d.add<eng::ui::Element>();
    d.add<eng::ui::Text>();
    detail = &d.add<game::FW_zb1>();
    detail->dd = game::FW_zb1::ss::名字;
    detail->等级不足 = child("level_low", false);
    detail->notice = child("notice", false);
    auto& s = world.create("socket_detail");
    sockets = &s.add<game::YiZhuangBei>();
    sockets->zb = p;
    sockets->ss = blank;
    sockets->ssd = child("socket_panel", false);
    // This panel is its own source of the selection; another YiZhuangBei can point v here and
    // follow it.
    sockets->v = s;
    frames(2);  // the detail's start finds "save"; its first frame only marks itself
  }
  FWk1::zzb make(const char* name, int level = 1) { return rune(name, Q::紫, level, false); }
  void fill(std::initializer_list<int> numbers) {
    for (int n : numbers) {
      auto r = make(("座" + std::to_string(n)).c_str());
      // make() leaves a rune not installed, so the flag is set here to match what an install
      // leaves in a socket.
      r.安装 = true;
      *game::socketNumbered(*p, n) = r;
    }
  }
  std::string socketName(int n) { return game::socketNumbered(*p, n)->name; }

  FWk1::zzb blank;
  game::FW_zb1* detail = nullptr;
  game::YiZhuangBei* sockets = nullptr;
};

TEST_F(RuneTest, InstallTakesTheFirstFreeSocket) {
  struct Case {
    std::initializer_list<int> occupied;
    int expected;
  };
  // The third case leaves a gap at 2 with everything above it taken, so the search must start from
  // the bottom; the last leaves only 10.
  for (Case c : {Case{{}, 1}, Case{{1, 2, 3}, 4}, Case{{1, 3, 4, 5, 6, 7, 8, 9, 10}, 2}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 10}}) {
    // The cases share one profile, so the sockets filled by the previous case are emptied first.
    for (int n = 1; n <= 10; ++n) *game::socketNumbered(*p, n) = blank;
    fill(c.occupied);
    p->FWFK = {make("新符文")};
    detail->iii = 0;
    detail->anz();
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(socketName(c.expected), "新符文");
    EXPECT_TRUE(game::socketNumbered(*p, c.expected)->安装);
    EXPECT_TRUE(p->FWFK.empty());
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->FWFK.size(), 0u);
  }
}

TEST_F(RuneTest, WithAllTenFullTheRuneInSocketTenGoesBackToTheBag) {
  fill({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // The new rune sits in the middle at index 1. Taking it out closes the gap between 甲 and 乙, and
  // the rune pushed out of socket 10 joins at the end, so the bag holds three again.
  p->FWFK = {make("甲"), make("新符文"), make("乙")};
  detail->iii = 1;
  detail->anz();
  EXPECT_EQ(socketName(10), "新符文");
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(socketName(n), "座" + std::to_string(n));
  ASSERT_EQ(p->FWFK.size(), 3u);
  EXPECT_EQ(p->FWFK[0].name, "甲");
  EXPECT_EQ(p->FWFK[1].name, "乙");
  EXPECT_EQ(p->FWFK[2].name, "座10");
}

TEST_F(RuneTest, TheRunesLevelPassesOnEquality) {
  for (auto [level, installs] : {std::pair{5, true}, {6, false}}) {
    // The level 5 pass writes a save, which would hide whether the refused level 6 rune wrote one
    // too.
    removeFile();
    for (int n = 1; n <= 10; ++n) *game::socketNumbered(*p, n) = blank;
    p->FWFK = {make("符文", level)};
    detail->iii = 0;
    detail->anz();
    EXPECT_EQ(p->FW1.安装, installs) << level;
    EXPECT_EQ(detail->等级不足->activeSelf(), !installs);
    EXPECT_EQ(fileExists(), installs);
  }
}

TEST_F(RuneTest, TakingOutLeavesTheBlankRecordAndWritesNothing) {
  fill({1, 2, 3, 4});
  // A copy, since xiexia() overwrites FW4 with the blank record.
  const auto before = p->FW4;
  sockets->O(4);
  EXPECT_TRUE(sockets->ssd->activeSelf());
  sockets->xiexia();
  EXPECT_EQ(p->FW4, blank);
  ASSERT_EQ(p->FWFK.size(), 1u);
  auto back = before;
  // The installed flag is the one field that may differ once the rune is back in the bag.
  back.安装 = false;
  EXPECT_EQ(p->FWFK[0], back);
  EXPECT_FALSE(fileExists()) << "the next save of any kind carries it";
  // An empty socket gives nothing back.
  sockets->xiexia();
  EXPECT_EQ(p->FWFK.size(), 1u);
}

TEST_F(RuneTest, SelectingAnEmptySocketClosesThePanelAndKeepsItClosed) {
  fill({1});
  sockets->O(1);
  EXPECT_TRUE(sockets->ssd->activeSelf());
  // 2 is an empty socket, while 0 and 11 lie just outside the range 1 to 10. The second 2 checks
  // that an empty socket still keeps the panel shut after numbers out of range.
  for (int i : {2, 0, 11, 2}) {
    sockets->O(i);
    EXPECT_FALSE(sockets->ssd->activeSelf()) << i;
  }
}

TEST_F(RuneTest, DiscardPaysNothingAndAnEmptySelectionChangesNothing) {
  const int gold = p->金币;
  p->FWFK = {make("符文")};
  detail->iii = 0;
  detail->mailee();
  EXPECT_TRUE(p->FWFK.empty());
  EXPECT_EQ(p->金币, gold);
  ASSERT_TRUE(saved());
  // With the file gone, the two calls below can be shown to write nothing.
  removeFile();
  // The bag is now empty while iii is still 0, so the selection points past its end.
  detail->mailee();
  detail->anz();
  EXPECT_TRUE(detail->notice->activeSelf());
  EXPECT_FALSE(p->FW1.安装);
  EXPECT_FALSE(fileExists());
}

TEST_F(RuneTest, BagCellsSelectForTheDetailWidgetsAndTheirMirror) {
  // The levels differ, so a "3" on the level label can come only from the second rune.
  p->FWFK = {make("甲", 2), make("乙", 3)};
  auto& panel = child("bag_panel", false);
  auto& c = world.create("cell");
  c.add<eng::ui::Element>();
  c.add<eng::ui::Image>();
  auto& cellRune = c.add<game::FW_BB>();
  cellRune.zb = p;
  // Bag indices count from 0, so this cell stands for 乙.
  cellRune.i = 1;
  cellRune.obj = detail->entity();
  cellRune.obj111 = panel;
  auto& m = world.create("mirror");
  m.add<eng::ui::Element>();
  m.add<eng::ui::Text>();
  m.add<game::FW_zb1>().dd = game::FW_zb1::ss::名字;
  // The mirror's own iii is left alone here; it gets the selection from the detail entity through
  // this component.
  m.add<game::uuuuuu>().a = detail->entity();
  auto& level = world.create("level");
  level.add<eng::ui::Element>();
  level.add<eng::ui::Text>();
  level.add<game::fg>().ss = detail->entity();
  cellRune.s();
  frames(3);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(game::getShownText(&detail->entity()), "乙");
  EXPECT_EQ(game::getShownText(&m), "乙");
  EXPECT_EQ(game::getShownText(&level), "3");
  // A cell past the end selects but does not open the panel.
  panel.setActive(false);
  // Two runes give the valid indices 0 and 1, so 5 is past the end and the cell falls back to its
  // ss sprite.
  cellRune.i = 5;
  cellRune.s();
  frames(1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(c.get<eng::ui::Image>()->sprite, cellRune.ss);
}

TEST_F(RuneTest, SocketIconsAndDetailFollowTheSockets) {
  fill({3});
  auto& icon = world.create("icon");
  icon.add<eng::ui::Element>();
  icon.add<eng::ui::Image>();
  auto& s = icon.add<game::FW_S>();
  s.zb = p;
  s.i = 3;
  auto& word = world.create("quality");
  word.add<eng::ui::Element>();
  word.add<eng::ui::Text>();
  auto& w = word.add<game::YiZhuangBei>();
  w.zb = p;
  w.d = game::YiZhuangBei::f::品质;
  // O(3) is called on the other panel only; this widget must pick up the 3 through v.
  w.v = sockets->entity();
  sockets->O(3);
  frames(1);
  EXPECT_EQ(icon.get<eng::ui::Image>()->sprite, p->FW3.tex);
  EXPECT_EQ(game::getShownText(&word), "紫");
  EXPECT_EQ(w.s, 3);
}

}  // namespace
