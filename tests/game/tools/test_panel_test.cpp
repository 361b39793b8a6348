// The test panel on the real stage 1 (its loadout, templates and physics), and the two profile resets.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/element.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/zb.h"
#include "game/tools/ceshi.h"
#include "game/tools/profile_reset.h"
#include "game/tools/test.h"
#include "game/tools/test_oi.h"
#include "support/fixture.h"

namespace {

using game::MyData;
using game::zb;

// Sets up the panel by hand on a loaded stage 1: the run state, the stage's "skill" entity, one
// dropdown per skill and a single spawn template.
class TestPanel : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.loadScene("stage1");
    frames(1);
    md = world.assets().load<MyData>(game::records::kRunState);
    auto& e = world.create("ceshi");
    panel = &e.add<game::ceshi>();
    panel->mmd = md;
    panel->a = *world.find("skill");
    for (int k = 0; k < game::ceshi::kSkills; ++k) {
      auto& d = world.create("dropdown" + std::to_string(k));
      d.add<eng::ui::Element>();
      auto& dd = d.add<eng::ui::Dropdown>();
      dd.options = {"0", "1", "2", "3", "4", "5", "6"};
      // The panel opens on the levels the run has.
      dd.setValueWithoutNotify(md->cccc[static_cast<std::size_t>(k)].lv);
      panel->u1[static_cast<std::size_t>(k)] = d;
    }
    // Only slot 0 gets a template. The other slots stay empty, which the spawn test relies on.
    panel->g[0] = world.assets().templates().ref("monsters/slime");
  }
  // Joins the names of all entities tagged "skill" into one string. Comparing it before and after
  // shows whether the set of skill objects changed, without knowing which ones a level brings.
  std::string skillObjects() {
    std::string names;
    for (eng::Entity* e : world.findWithTag("skill")) names += e->name() + ";";
    return names;
  }
  MyData* md = nullptr;
  game::ceshi* panel = nullptr;
};

TEST_F(TestPanel, HoldsBothLivesAt100WhileActiveOnly) {
  for (int i = 0; i < 5; ++i) {
    // Lowered afresh in each round, so the panel has to restore the values every frame and not
    // just once at its start.
    md->生命 -= 40;
    md->boss生命 = 3;
    md->时间 = 4;
    frames(1);
    EXPECT_EQ(md->生命, 100);
    EXPECT_EQ(md->boss生命, 100);
    EXPECT_EQ(md->时间, 0);
  }
  // With its entity inactive the panel no longer runs, so a life of 42 must survive the frame.
  panel->entity().setActive(false);
  md->生命 = 42;
  frames(1);
  EXPECT_EQ(md->生命, 42);
}

TEST_F(TestPanel, DropdownsSetLevelsAndTheSkillsChangeOnlyOnRefresh) {
  std::string before = skillObjects();
  // This setter does notify, unlike the one used in the setup, and that is how the level gets
  // written. The option index is the level: index 2 gives level 2.
  world.find("dropdown0")->get<eng::ui::Dropdown>()->setValue(2);  // the third option
  world.find("dropdown3")->get<eng::ui::Dropdown>()->setValue(1);
  frames(1);
  EXPECT_EQ(md->cccc[0].lv, 2);
  EXPECT_EQ(md->cccc[3].lv, 1);
  EXPECT_EQ(skillObjects(), before) << "levels only, until the refresh";
  // Only this call rebuilds the skill objects from the new levels.
  panel->ssss();
  frames(1);
  EXPECT_NE(skillObjects(), before);
}

TEST_F(TestPanel, SpawnButtonsDropUnderThePanelAndMissingTemplatesDoNothing) {
  panel->spawn(0);
  panel->spawn(5);   // no template
  panel->spawn(14);  // past the end
  frames(1);
  // One child for three calls: slot 5 is empty and 14 is out of range, and both must return
  // without creating anything or failing.
  ASSERT_EQ(panel->entity().transform().childCount(), 1u);
  EXPECT_EQ(panel->entity().transform().child(0)->entity().tag(), "Finish");
}

// Starts from a profile that has been played on, runs one of the two resets on it, and compares
// the result with the defaults, both in memory and as read back from the save.
class ResetTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    live = world.assets().load<zb>(game::records::kProfile);
    defaults = world.assets().load<zb>(game::records::kDefaultProfile);
    auto& saver = world.create("save");
    saver.add<game::save>().a = live;
    save = saver;
    // The values here fall into two groups. Gold, level and the two lists must go back to the
    // defaults; the sound and joystick switches, the hour and the last flag must keep what is set
    // here. The claim flags depend on which reset runs.
    live->金币 = 999;
    live->lv = 12;
    live->a.resize(3);
    live->FWFK.resize(2);
    live->礼包[0].b = true;
    live->礼包[5].b = true;
    live->音效 = false;
    live->摇杆 = false;
    live->shour = 7;
    live->装备格 = false;
  }
  // Both reset components offer the same fields and the same entry method, so one template drives
  // either of them.
  template <class Reset>
  void run() {
    auto& r = world.create("reset").add<Reset>();
    r.zb = live;
    r.zb1 = defaults;
    r.save = save;
    r.desdir();
  }
  void expectPlayFieldsReset() {
    EXPECT_EQ(live->金币, defaults->金币);
    EXPECT_EQ(live->lv, defaults->lv);
    EXPECT_EQ(live->a, defaults->a);
    EXPECT_EQ(live->FWFK, defaults->FWFK);
    EXPECT_FALSE(live->音效);
    EXPECT_FALSE(live->摇杆);
    EXPECT_EQ(live->shour, 7);
    EXPECT_FALSE(live->装备格);
    // The file holds the reset profile.
    zb read = *defaults;
    // A value the defaults do not hold, so the check below passes only if loading really replaced
    // it.
    read.金币 = -1;
    auto& s = world.create("reader").add<game::save>();
    s.a = &read;
    s.loadinggame();
    EXPECT_EQ(read.金币, defaults->金币);
    // Compared with the live profile and not the defaults, because one of the two resets keeps the
    // claim flags as they were.
    EXPECT_EQ(read.礼包, live->礼包);
  }
  zb* live = nullptr;
  zb* defaults = nullptr;
  eng::Ref<eng::Entity> save;
};

TEST_F(ResetTest, WithoutFlagsTheClaimsStay) {
  run<game::test>();
  expectPlayFieldsReset();
  EXPECT_TRUE(live->礼包[0].b);
  EXPECT_TRUE(live->礼包[5].b);
}

TEST_F(ResetTest, WithFlagsTheClaimsAreTheDefaults) {
  run<game::test_oi>();
  expectPlayFieldsReset();
  EXPECT_EQ(live->礼包, defaults->礼包);
}

TEST_F(ResetTest, TheLiveBagsAreCopiesOfTheDefaults) {
  run<game::test>();
  // Right after the reset both lists have the same length. Adding to the live one must change that
  // one alone; if the two shared storage, the lengths would still agree.
  live->a.push_back({});
  EXPECT_NE(live->a.size(), defaults->a.size());
}

TEST_F(ResetTest, AShortDefaultFlagListIsReportedAndKeepsTheRest) {
  // Works on a copy, so shortening the list does not touch the loaded default profile.
  zb shortDefaults = *defaults;
  shortDefaults.礼包.resize(3);
  game::copyDefaultProfile(shortDefaults, *live, true, world.log());
  // The default list now ends at index 2. Flag 0 lies inside it and is reset, flag 5 lies past it
  // and stays set, and the live list keeps its 14 entries and is not cut to 3.
  EXPECT_FALSE(live->礼包[0].b);
  EXPECT_TRUE(live->礼包[5].b);
  EXPECT_EQ(live->礼包.size(), 14u);
  EXPECT_TRUE(world.log().contains("RESET:"));
}

}  // namespace
