// The level label, the level locks and the talent panel.
#include "engine/assets/assets.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/shown_text.h"
#include "game/data/TIanFuData.h"
#include "game/data/lv.h"
#include "game/meta/level/LV_UI.h"
#include "game/meta/level/Tianfu.h"
#include "game/meta/level/isenter.h"
#include "game/meta/level/sshengjijieshuuo.h"
#include "game/meta/meta_fixture.h"

namespace {

// Covers the parts of the screen that depend on the player's level, and the buttons of talents
// already taken. The level lives in two places: the label copies it from the profile into the
// level table, the talent panel reads the table, and the lock reads the profile, so a test has to
// set the one its part reads.
class LevelTest : public test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    table = world.assets().load<game::lv>(game::records::kLevelTable);
    talents = world.assets().load<game::TIanFuData>(game::records::kTalents);
    ASSERT_TRUE(table && talents);
  }
  game::lv* table = nullptr;
  game::TIanFuData* talents = nullptr;
};

TEST_F(LevelTest, TheLabelShowsTheProfilesLevelOverWhateverTheTableHeld) {
  table->LV = 17;
  table->LVint = 3;
  p->lv = 6;
  p->lvint = 44;
  auto& e = world.create("level");
  e.add<eng::ui::Element>();
  e.add<eng::ui::Text>();
  e.add<game::LV_UI>();
  frames(1);
  EXPECT_EQ(game::getShownText(&e), "6");
  EXPECT_EQ(table->LV, 6);
  EXPECT_EQ(table->LVint, 44);
}

TEST_F(LevelTest, TheTalentPanelOpensFromItsLevel) {
  auto& panel = child("talents", false);
  auto& button = world.create("talent_button");
  auto& t = button.add<game::Tianfu>();
  t.a = panel;
  t.lvint = 5;
  t.lv = table;
  t.locked = child("locked", false);
  // One below the required 5: the press shows the locked notice and leaves the flag off. At 5
  // exactly the panel opens.
  table->LV = 4;
  t.ss();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(t.s);
  EXPECT_TRUE(t.locked->activeSelf());
  table->LV = 5;
  t.ss();
  EXPECT_TRUE(panel.activeSelf());
  t.ss();
  EXPECT_FALSE(panel.activeSelf());
  // The button goes by its own flag: hidden behind its back, the next press hides it again.
  t.ss();
  // The flag is on at this point. The next press turns it off and hides a panel that is already
  // hidden; the one after turns it on and shows it.
  panel.setActive(false);
  t.ss();
  EXPECT_FALSE(panel.activeSelf());
  t.ss();
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(LevelTest, ATakenTalentsButtonIsGoneOnEveryLaterVisit) {
  auto build = [&] {
    scene("talents", [&](eng::World& w) {
      for (int k = 0; k < 3; ++k) {
        auto& b = w.create("talent" + std::to_string(k));
        auto& i = b.add<game::isenter>();
        i.a = talents;
        i.lvnum = k;
      }
      auto& odd = w.create("talent9");
      auto& i = odd.add<game::isenter>();
      i.a = talents;
      i.lvnum = 99;  // no such talent: the button stays as it is
    });
    frames(1);
  };
  build();
  auto* second = world.find("talent1");
  ASSERT_NE(second, nullptr);
  second->get<game::isenter>()->s();
  EXPECT_TRUE(talents->tf[1].lvup);
  EXPECT_FALSE(second->activeSelf());
  // The scene is built anew but the talents record outlives it, so lvup is still set. Entities
  // must be looked up again, and find() passes over a hidden one.
  build();
  EXPECT_FALSE(world.find("talent1")) << "starts hidden";
  EXPECT_TRUE(world.find("talent0"));
  EXPECT_TRUE(world.find("talent2"));
  EXPECT_TRUE(world.find("talent9"));
  world.find("talent9")->get<game::isenter>()->s();
  EXPECT_TRUE(world.find("talent9"));
}

TEST_F(LevelTest, TheLockLiftsAtItsLevel) {
  auto& lock = world.create("lock");
  // The component sits apart from the lock it hides, so it keeps running and can show the lock
  // again.
  auto& holder = world.create("locked_part");
  auto& l = holder.add<game::sshengjijieshuuo>();
  l.LV = 3;
  l.a = lock;
  // The last step drops from 9 to 1 and the lock returns: it follows the level each frame.
  for (auto [level, shown] : {std::pair{0, true}, {2, true}, {3, false}, {9, false}, {1, true}}) {
    p->lv = level;
    frames(1);
    EXPECT_EQ(lock.activeSelf(), shown) << level;
  }
}

}  // namespace
