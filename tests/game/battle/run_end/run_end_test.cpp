// The run end: the result decided once, victory before defeat, experience from the run's starting value,
// one level at most, gold 2 x level + 10, the blue drop, the frozen result screen that saves every frame,
// the revive and the re-check.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "../stage_fixture.h"
#include "content/battle/run_end/run_end_content.h"
#include "content/content.h"
#include "engine/anim/skeleton.h"
#include "engine/io/file.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/battle/run_end/gameover.h"
#include "game/battle/run_end/glod.h"
#include "game/battle/run_end/result_panel.h"
#include "game/battle/run_end/ui_spine.h"
#include "game/battle/shown_text.h"
#include "game/battle/stage/Timee.h"
#include "game/data/MyData.h"
#include "game/data/lv.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
#include "game/meta/flow/wu.h"
#include "game/meta/flow/yyyyydfs.h"
#include "game/meta/rewards/ggjiangli.h"
#include "support/fixture.h"

namespace {

using game::zb;

zb::zzb blue(const char* name, int level) {
  zb::zzb z;
  z.name = name;
  z.品质 = zb::品质::蓝;
  z.装备等级 = level;
  return z;
}

zb::zzb purple(const char* name, int level) {
  zb::zzb z = blue(name, level);
  z.品质 = zb::品质::紫;
  return z;
}

// A stage-like scene around one run end: the records, the banner templates, "save", "yyy" and its panel,
// animation, icon and texts. The records are set up by each test before the scene starts.
class RunEndTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    md = world.assets().load<game::MyData>(game::records::kRunState);
    table = world.assets().load<game::lv>(game::records::kLevelTable);
    profile = world.assets().load<zb>(game::records::kProfile);
    catalogue = world.assets().load<game::zbk>(game::records::kCatalogue);
    ASSERT_TRUE(md && table && profile && catalogue);
    md->生命 = 300;
    md->boss生命 = 1000;
    table->LV = 3;
    table->LVint = 20;
    table->LV1.assign(10, game::lv::LVV{100});
    catalogue->zb = {purple("紫剑", 3), blue("蓝甲", 2), blue("蓝剑", 3), blue("蓝靴", 3), blue("蓝帽", 3)};
  }

  void build() {
    scene("run_end", [this](eng::World& w) {
      w.create("save").add<game::save>().a = profile;
      auto& canvas = w.create("Canvas");
      canvas.add<eng::ui::Element>();
      auto& aa = canvas.addChild("result");
      aa.add<eng::ui::Element>();
      aa.add<game::result_panel>().md = md;
      aa.setActive(false);
      auto& aaa = canvas.addChild("anim");
      auto skeleton = std::make_shared<eng::SkeletonData>();
      skeleton->add(std::make_shared<eng::AnimationClip>("ender", false));
      skeleton->add(std::make_shared<eng::AnimationClip>("ender2", false));
      aaa.add<eng::SkeletonAnimation>().skeleton = skeleton;
      aaa.add<game::ui_spine>();
      aaa.setActive(false);
      auto& icon = aa.addChild("icon");
      icon.add<eng::ui::Element>();
      icon.add<eng::ui::Image>();
      auto& jy = aa.addChild("jy");
      jy.add<eng::ui::Element>();
      jy.add<eng::ui::Text>();
      auto& jb = aa.addChild("jb");
      jb.add<eng::ui::Element>();
      jb.add<eng::ui::Text>();
      auto& yyy = w.create("yyy");
      auto& g = yyy.add<game::gameover>();
      g.aa = aa;
      g.aaa = aaa;
      g.md = md;
      g.lv = table;
      g.JYmin = 15;
      g.JYmax = 50;
      g.imzb = icon;
      g.JY = jy;
      g.JB = jb;
      auto& revive = w.create("revive").add<game::yyyyydfs>();
      revive.aaa = {aa, aaa};
      revive.bb = yyy;
      w.create("recheck").add<game::wu>().b = yyy;
    });
    frames(1);
    over = world.find("yyy")->get<game::gameover>();
  }

  eng::Entity& panel() { return *over->aa; }
  std::string shown(const eng::Ref<eng::Entity>& e) { return game::getShownText(e.get()); }
  int banners(const char* path) {
    int n = 0;
    for (auto* c : panel().transform().children())
      if (c->entity().name() == std::string(path) + "(Clone)" && !c->entity().destroyPending()) ++n;
    return n;
  }
  std::string spineAnimation() { return std::string(over->aaa->get<eng::SkeletonAnimation>()->animationName()); }
  zb savedProfile() {
    zb out;
    auto read = eng::io::readFile(dir.str() + game::savefile::kFile, game::savefile::kMaxFileBytes);
    EXPECT_EQ(read.status, eng::io::ReadStatus::ok);
    game::SaveRefs refs(world);
    EXPECT_TRUE(game::savefile::decodeOver(read.bytes, out, refs).ok);
    return out;
  }

  game::MyData* md = nullptr;
  game::lv* table = nullptr;
  zb* profile = nullptr;
  game::zbk* catalogue = nullptr;
  game::gameover* over = nullptr;
};

TEST_F(RunEndTest, TheStartCopiesTheLevelTableIntoTheProfile) {
  profile->lv = 9;
  profile->lvint = 99;
  build();
  EXPECT_EQ(profile->lv, 3);
  EXPECT_EQ(profile->lvint, 20);
  EXPECT_EQ(over->lvint, 20);
  EXPECT_FALSE(over->istr);
  EXPECT_FALSE(over->s);
  EXPECT_FALSE(panel().activeSelf());
}

// The payouts of one end frame, victory and defeat, below and at the level threshold.
struct Payout {
  const char* what;
  bool victory;
  int startExp;
  bool slotsShown;  // the profile's 装备格
  int level, exp, gold, bag;
  const char* jy;
  const char* jb;
  bool iconShown;
  const char* banner;
  const char* animation;
};

class PayoutTest : public RunEndTest, public ::testing::WithParamInterface<Payout> {};

TEST_P(PayoutTest, OneEndFramePaysOnce) {
  const Payout& c = GetParam();
  table->LVint = c.startExp;
  profile->装备格 = c.slotsShown;
  const int goldBefore = profile->金币;
  build();
  if (c.victory)
    md->boss生命 = 0;
  else
    md->生命 = -3;
  frames(1);
  EXPECT_TRUE(over->istr);
  EXPECT_TRUE(over->s);
  EXPECT_EQ(table->LV, c.level);
  EXPECT_EQ(table->LVint, c.exp);
  EXPECT_EQ(profile->lv, c.level) << "the profile takes the table's level at the first end frame";
  EXPECT_EQ(profile->lvint, c.exp);
  EXPECT_EQ(profile->金币 - goldBefore, c.gold);
  ASSERT_EQ(int(profile->a.size()), c.bag);
  if (c.bag) {
    EXPECT_EQ(profile->a[0].品质, zb::品质::蓝);
    EXPECT_EQ(profile->a[0].装备等级, 3);
  }
  EXPECT_EQ(shown(over->JY), c.jy);
  EXPECT_EQ(shown(over->JB), c.jb);
  EXPECT_EQ(over->imzb->activeSelf(), c.iconShown);
  EXPECT_EQ(banners(c.banner), 1);
  EXPECT_EQ(banners(c.victory ? game::kDefeatBanner : game::kVictoryBanner), 0);
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_TRUE(over->aaa->activeSelf());
  EXPECT_EQ(spineAnimation(), c.animation);
  EXPECT_EQ(world.time().timeScale, 0.0f);

  // Frozen, it pays nothing more however many frames pass.
  frames(30);
  EXPECT_EQ(table->LVint, c.exp);
  EXPECT_EQ(profile->金币 - goldBefore, c.gold);
  EXPECT_EQ(int(profile->a.size()), c.bag);
  EXPECT_EQ(banners(c.banner), 1);
}

INSTANTIATE_TEST_SUITE_P(
    RunEnd, PayoutTest,
    ::testing::Values(
        Payout{"victory below the threshold", true, 20, true, 3, 70, 16, 1, "50", "16", true, game::kVictoryBanner, "ender"},
        Payout{"victory exactly at the threshold", true, 50, true, 4, 0, 16, 1, "50", "16", true, game::kVictoryBanner, "ender"},
        Payout{"a level gain with the slots hidden", true, 50, false, 4, 0, 16, 1, "50", "16", false, game::kVictoryBanner, "ender"},
        Payout{"surplus experience is dropped", true, 90, true, 4, 0, 16, 1, "50", "16", true, game::kVictoryBanner, "ender"},
        Payout{"defeat", false, 20, true, 3, 35, 0, 0, "15", "0", false, game::kDefeatBanner, "ender2"},
        Payout{"defeat reaching the threshold", false, 85, true, 4, 0, 0, 0, "15", "0", false, game::kDefeatBanner, "ender2"}),
    [](const ::testing::TestParamInfo<Payout>& i) { return "case" + std::to_string(i.index); });

TEST_F(RunEndTest, BothLivesAtZeroOnOneFrameIsAVictoryOnly) {
  build();
  md->boss生命 = 0;
  md->生命 = 0;
  frames(1);
  EXPECT_EQ(banners(game::kVictoryBanner), 1);
  EXPECT_EQ(banners(game::kDefeatBanner), 0);
  EXPECT_EQ(table->LVint, 70);
  EXPECT_EQ(profile->a.size(), 1u);
  EXPECT_EQ(spineAnimation(), "ender");
}

// Which item drops: the draw runs from 0 to count - 2, so of several candidates the last never drops.
TEST_F(RunEndTest, DropCandidates) {
  struct Case {
    const char* what;
    std::vector<zb::zzb> catalogue;
    int level;
    std::vector<std::string> possible;  // empty: no item
  };
  std::vector<zb::zzb> long_;
  for (int i = 0; i < 100; ++i) long_.push_back(blue("早", 1));
  long_.push_back(blue("晚", 3));  // entry 100: outside the drop pool
  const Case cases[] = {
      {"two candidates: always the first", {blue("甲", 3), purple("紫", 3), blue("乙", 3)}, 3, {"甲"}},
      {"one candidate: that one", {blue("甲", 2), blue("乙", 3)}, 3, {"乙"}},
      {"three candidates: never the last", {blue("甲", 3), blue("乙", 3), blue("丙", 3)}, 3, {"甲", "乙"}},
      {"none of the level: the nearest lower level", {blue("低", 1), blue("次", 2), blue("高", 5)}, 3, {"次"}},
      {"none at or below the level: no item", {blue("高", 5), purple("紫", 3)}, 3, {}},
      {"entries from 100 on never drop", long_, 3, {"早"}},
  };
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    catalogue->zb = c.catalogue;
    profile->lv = c.level;
    for (int draw = 0; draw < 40; ++draw) {
      auto got = over->fga();
      if (c.possible.empty()) {
        EXPECT_FALSE(got.has_value());
        continue;
      }
      ASSERT_TRUE(got.has_value());
      EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), got->name), c.possible.end()) << got->name;
    }
  }
}

TEST_F(RunEndTest, AVictoryWithNothingToDropPaysTheRestAndHidesTheIcon) {
  catalogue->zb = {blue("高", 8)};
  build();
  md->boss生命 = -1;
  frames(1);
  EXPECT_TRUE(profile->a.empty());
  EXPECT_EQ(shown(over->JB), "16");
  EXPECT_FALSE(over->imzb->activeSelf());
  EXPECT_EQ(table->LVint, 70);
}

TEST_F(RunEndTest, AMissingThresholdGivesNoLevel) {
  table->LV1.resize(3);  // no entry at index 3
  table->LVint = 5000;
  build();
  md->boss生命 = 0;
  frames(1);
  EXPECT_EQ(table->LV, 3);
  EXPECT_EQ(table->LVint, 5050);
}

// The result screen saves on every frame: a change made while it is up reaches the file on the next
// frame, and frames with nothing new leave the file untouched.
TEST_F(RunEndTest, TheResultScreenSavesEveryFrame) {
  build();
  const std::string file = dir.str() + game::savefile::kFile;
  EXPECT_FALSE(std::filesystem::exists(file));
  md->生命 = 0;
  frames(1);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(savedProfile().lvint, 35);
  const auto stamp = eng::io::stamp(file);
  frames(20);
  EXPECT_EQ(eng::io::stamp(file), stamp) << "an unchanged profile is not written again";
  profile->金币 += 7;
  frames(1);
  EXPECT_EQ(savedProfile().金币, profile->金币);
}

// A revive re-arms the run end: life 300, both flags clear, time running, the panels closed with their
// banner gone; the next death pays the defeat again from the run's starting experience.
TEST_F(RunEndTest, ReviveThenASecondDefeatPaysAgain) {
  build();
  md->生命 = 0;
  frames(1);
  ASSERT_EQ(table->LVint, 35);
  frames(2);  // the panel is up for a moment before a finger can press revive
  world.find("revive")->get<game::yyyyydfs>()->ssss();
  EXPECT_EQ(md->生命, 300.0f);
  EXPECT_FALSE(over->istr);
  EXPECT_FALSE(over->s);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_FALSE(over->aaa->activeSelf());
  frames(2);
  EXPECT_EQ(banners(game::kDefeatBanner), 0) << "the closed panel lets its banner go";
  EXPECT_EQ(table->LVint, 35) << "running again: nothing is paid";

  md->生命 = -1;
  frames(1);
  EXPECT_EQ(table->LVint, 35) << "again the run's starting 20 plus 15, not 35 plus 15";
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_EQ(banners(game::kDefeatBanner), 1);
  EXPECT_EQ(world.time().timeScale, 0.0f);
}

// The re-check clears only the paid flag: a result still standing is settled again, with a second banner,
// while the one-time steps stay done; a victory's gold and drop are not paid a second time.
TEST_F(RunEndTest, TheReCheckSettlesAStandingVictoryWithoutPayingItAgain) {
  build();
  md->boss生命 = 0;
  frames(1);
  ASSERT_EQ(profile->金币, 30 + 16);
  world.time().timeScale = 1;  // something else has let time run: the one-time steps do not stop it again
  world.find("recheck")->get<game::wu>()->fuguo();
  frames(1);
  EXPECT_TRUE(over->istr);
  EXPECT_EQ(profile->金币, 30 + 16);
  EXPECT_EQ(profile->a.size(), 1u);
  EXPECT_EQ(table->LVint, 70);
  EXPECT_EQ(shown(over->JB), "16");
  EXPECT_EQ(banners(game::kVictoryBanner), 2);
  EXPECT_TRUE(over->s);
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

// Ends and revives within one run: the run pays what a run that ended only in its last result pays, once,
// in the level table, the profile and the save file. In `ends`: D a defeat, V a victory, r the free
// revive, a the advert's revive.
struct Revived {
  const char* what;
  int startExp;
  const char* ends;
  int level, exp, gold, bag;
  const char* jy;
};

class RevivedRunTest : public RunEndTest, public ::testing::WithParamInterface<Revived> {};

TEST_P(RevivedRunTest, PaysAsACleanRunWithItsLastResult) {
  const Revived& c = GetParam();
  table->LVint = c.startExp;
  const int goldBefore = profile->金币;
  build();
  for (const char* e = c.ends; *e; ++e) {
    switch (*e) {
      case 'D': md->生命 = 0; break;
      case 'V': md->boss生命 = 0; break;
      case 'r': world.find("revive")->get<game::yyyyydfs>()->ssss(); break;
      case 'a': game::ggjiangli::FH(world); break;
    }
    frames(3);
  }
  ASSERT_TRUE(over->istr && over->s) << "the run has ended";
  EXPECT_EQ(table->LV, c.level);
  EXPECT_EQ(table->LVint, c.exp);
  EXPECT_EQ(profile->lv, c.level);
  EXPECT_EQ(profile->lvint, c.exp);
  EXPECT_EQ(profile->金币 - goldBefore, c.gold);
  ASSERT_EQ(int(profile->a.size()), c.bag);
  if (c.bag) {
    EXPECT_EQ(profile->a[0].装备等级, 3) << "the drop of the level the run started at";
  }
  EXPECT_EQ(shown(over->JY), c.jy);
  EXPECT_EQ(shown(over->JB), std::to_string(c.gold));
  const zb saved = savedProfile();
  EXPECT_EQ(saved.lv, c.level);
  EXPECT_EQ(saved.lvint, c.exp);
  EXPECT_EQ(saved.金币 - goldBefore, c.gold);
  EXPECT_EQ(int(saved.a.size()), c.bag);
}

// Level 3 with the threshold at 100; a defeat pays 15, a victory 50 and 16 gold. A clean defeat from 90 is
// level 4 with 0, a clean victory from 90 the same with the gold and the drop, a clean victory from 20 is
// level 3 with 70.
INSTANTIATE_TEST_SUITE_P(
    RunEnd, RevivedRunTest,
    ::testing::Values(
        Revived{"a defeat gaining a level, revived, defeated again", 90, "DrD", 4, 0, 0, 0, "15"},
        Revived{"a defeat gaining a level, revived, then a victory", 90, "DrV", 4, 0, 16, 1, "50"},
        Revived{"two defeats, both revived, then a victory", 20, "DrDaV", 3, 70, 16, 1, "50"},
        Revived{"a victory settled again by a revive while the boss is down", 20, "Va", 3, 70, 16, 1, "50"}),
    [](const ::testing::TestParamInfo<Revived>& i) { return "case" + std::to_string(i.index); });

// The free revive comes once a run: the second defeat offers only the advert's revive and giving up.
TEST_F(RunEndTest, TheFreeReviveWorksOnceARun) {
  build();
  auto* revive = world.find("revive")->get<game::yyyyydfs>();
  md->生命 = 0;
  frames(2);
  revive->ssss();
  EXPECT_EQ(md->生命, 300.0f);
  frames(2);
  md->生命 = 0;
  frames(2);
  revive->ssss();  // a second press: nothing
  EXPECT_EQ(md->生命, 0.0f);
  EXPECT_TRUE(over->istr);
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_EQ(world.time().timeScale, 0.0f);
  game::ggjiangli::FH(world);  // the advert's revive still brings the hero back
  EXPECT_EQ(md->生命, 300.0f);
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(RunEndTest, TheResultPanelOffersTheReviveOnADefeatOnly) {
  scene("buttons", [this](eng::World& w) {
    auto& root = w.create("result");
    auto& p = root.add<game::result_panel>();
    p.md = md;
    p.defeatRow = root.addChild("revive_row");
    p.otherRow = root.addChild("back");
  });
  frames(1);
  auto* p = world.find("result")->get<game::result_panel>();
  EXPECT_TRUE(p->otherRow->activeSelf());
  EXPECT_FALSE(p->defeatRow->activeSelf());
  md->生命 = 0;
  frames(1);
  EXPECT_TRUE(p->defeatRow->activeSelf());
  EXPECT_FALSE(p->otherRow->activeSelf());
  md->boss生命 = 0;  // both at zero: a victory
  frames(1);
  EXPECT_FALSE(p->defeatRow->activeSelf());
}

// Giving the revive up keeps the plain way back on the defeat until the panel closes (a revive).
TEST_F(RunEndTest, AGivenUpReviveLeavesThePlainRowUntilThePanelCloses) {
  scene("buttons", [this](eng::World& w) {
    auto& root = w.create("result");
    auto& p = root.add<game::result_panel>();
    p.md = md;
    p.defeatRow = root.addChild("revive_row");
    p.otherRow = root.addChild("back");
  });
  frames(1);
  auto* p = world.find("result")->get<game::result_panel>();
  md->生命 = 0;
  frames(1);
  ASSERT_TRUE(p->defeatRow->activeSelf());
  p->declined = true;
  frames(1);
  EXPECT_FALSE(p->defeatRow->activeSelf());
  EXPECT_TRUE(p->otherRow->activeSelf());
  p->entity().setActive(false);  // a revive closes the panel: the next defeat offers the revive again
  p->entity().setActive(true);
  frames(1);
  EXPECT_FALSE(p->declined);
  EXPECT_TRUE(p->defeatRow->activeSelf());
}

TEST_F(RunEndTest, TheGoldLabelFollowsTheProfile) {
  scene("gold", [this](eng::World& w) {
    auto& e = w.create("gold");
    e.add<eng::ui::Element>();
    e.add<eng::ui::Text>();
    e.add<game::glod>().zb = profile;
  });
  frames(1);
  EXPECT_EQ(game::getShownText(world.find("gold")), "30");
  profile->金币 = 1234;
  frames(1);
  EXPECT_EQ(game::getShownText(world.find("gold")), "1234");
}

// The real stage 1's result panel.
class StageResultTest : public test::StageFixture {
 protected:
  eng::Entity* plate() { return world.find("打榜") ? world.find("打榜")->child("plate") : nullptr; }
  // A finger on the element's middle, as a player presses it.
  void tap(eng::Entity* e) {
    ASSERT_NE(e, nullptr);
    auto& ui = eng::ui::ui(world);
    ui.layout();
    const eng::Vec2 at = e->get<eng::ui::Element>()->screenRect().center();
    ui.pointerDown(at);
    frames(1);
    ui.pointerUp(at);
    frames(2);
  }
  bool shownOnRow(const char* name) {
    eng::Entity* e = plate() ? plate()->child("revive_row")->child(name) : nullptr;
    return e && e->activeInHierarchy();
  }
};

TEST_F(StageResultTest, TheSecondDefeatOfARunOffersNoFreeRevive) {
  md->生命 = 0;
  frames(2);
  ASSERT_TRUE(shownOnRow("revive"));
  EXPECT_TRUE(shownOnRow("ad_revive"));
  EXPECT_TRUE(shownOnRow("give_up_revive"));
  tap(plate()->child("revive_row")->child("revive"));
  ASSERT_EQ(md->生命, 300.0f) << "the free revive brought the hero back";
  ASSERT_EQ(plate(), nullptr) << "and closed the panel";
  frames(5);
  md->生命 = 0;
  frames(2);
  ASSERT_NE(plate(), nullptr);
  EXPECT_FALSE(shownOnRow("revive"));
  EXPECT_TRUE(shownOnRow("ad_revive"));
  EXPECT_TRUE(shownOnRow("give_up_revive"));
  EXPECT_TRUE(shownOnRow("back"));
}

// The panel's time is the stage clock's: 61-second minutes, the fraction of each rollover dropped.
TEST_F(StageResultTest, TheResultTimeIsTheStageClocks) {
  md->生命 = 1e6f;  // the hero outlives the two minutes
  for (int i = 0; i < 2 * 61 * 60 + 5 * 60; ++i) frames(1);
  eng::Entity* clock = world.find("Canvas")->child("clock/label");
  const auto* t = clock->get<game::Timee>();
  ASSERT_EQ(t->c, 2);
  md->生命 = 0;
  frames(2);
  ASSERT_NE(plate(), nullptr);
  EXPECT_EQ(game::getShownText(clock), std::to_string(t->c) + ":" + std::to_string(t->b));
  const std::string two = t->b < 10 ? "0" : "";
  EXPECT_EQ(game::getShownText(plate()->child("time")->child("value")), "2:" + two + std::to_string(t->b));
}

}  // namespace
