// Advert bonuses through the whole exchange: a request, the desktop's rewarded video watched (or closed
// early) by a press on its close button, the report on the main thread, the bonus, "奖励到达" and the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/content.h"
#include "engine/platform/ads.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/hero/play.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/zb.h"
#include "game/meta/rewards/RewardedVideo.h"
#include "game/meta/rewards/ggjiangli.h"
#include "support/fixture.h"

namespace {

using eng::platform::AdEvent;
using eng::platform::AdReport;
using game::AdRewards;
using game::ggjiangli;
using game::zb;

class RewardsTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    eng::ui::ui(world);
    world.loadScene("stage1");
    frames(1);
    profile = world.assets().load<zb>(game::records::kProfile);
    auto& status = world.create(AdRewards::kStatusLabel);
    status.add<eng::TextRenderer>();
  }
  // Asks for the bonus, lets the video run `seconds` of real time, then presses its close button.
  void watch(int kind, float seconds) {
    ggjiangli::request(world, kind);
    frames(2);
    ASSERT_TRUE(video()) << "the advert is on screen";
    world.time().timeScale = 0;  // it runs on real time, even over a paused game
    frames(static_cast<int>(seconds * 60));
    world.time().timeScale = 1;
    // The close button, centred 330 canvas pixels below the middle of the screen.
    auto& ui = eng::ui::ui(world);
    eng::Vec2 at(540, 960 - 330);
    ui.pointerDown(at);
    ui.pointerUp(at);
    frames(3);
    EXPECT_FALSE(video()) << "closing removes the overlay";
  }
  game::RewardedVideo* video() {
    game::RewardedVideo* found = nullptr;
    world.forEachActiveComponent([&](eng::Component& c) {
      if (auto* v = dynamic_cast<game::RewardedVideo*>(&c)) found = v;
    });
    return found;
  }
  std::string status() { return game::getShownText(world.find(AdRewards::kStatusLabel)); }
  zb saved() {
    zb read = *world.assets().load<zb>(game::records::kDefaultProfile);
    auto& s = world.create("reader").add<game::save>();
    s.a = &read;
    s.loadinggame();
    return read;
  }
  zb* profile = nullptr;
};

TEST_F(RewardsTest, KindsPayTheirBonusAndSave) {
  struct Case {
    int kind;
    int stamina, gold;  // the change
  };
  for (Case c : {Case{ggjiangli::kGold, 0, 10}, Case{ggjiangli::kStamina, 5, 0}, Case{7, 0, 0}}) {
    SCOPED_TRACE(c.kind);
    profile->体力 = 9;
    int gold = profile->金币;
    game::setShownText(*world.find(AdRewards::kStatusLabel), "");
    watch(c.kind, 5.2f);
    EXPECT_EQ(profile->体力, 9 + c.stamina) << "not capped here";
    EXPECT_EQ(profile->金币, gold + c.gold);
    EXPECT_EQ(status(), "奖励到达");
    EXPECT_EQ(saved().体力, 9 + c.stamina);
    EXPECT_EQ(saved().金币, gold + c.gold);
  }
}

TEST_F(RewardsTest, ClosedEarlyPaysNothing) {
  int gold = profile->金币;
  watch(ggjiangli::kGold, 2.0f);
  EXPECT_EQ(profile->金币, gold);
  EXPECT_EQ(status(), "");
}

TEST_F(RewardsTest, AReportPaysTheRequestItAnswersOnce) {
  auto& rewards = world.service<AdRewards>();
  int gold = profile->金币;
  watch(ggjiangli::kGold, 5.2f);
  ASSERT_EQ(profile->金币, gold + 10);
  // The network repeats itself, or a report for an older request turns up late: nothing more is paid.
  rewards.handle({1, AdEvent::Rewarded, true});
  rewards.handle({0, AdEvent::Rewarded, true});
  EXPECT_EQ(profile->金币, gold + 10);
  // Reports that are not a valid reward never pay.
  rewards.request(ggjiangli::kGold);
  for (AdEvent e : {AdEvent::Shown, AdEvent::Clicked, AdEvent::Closed, AdEvent::Skipped, AdEvent::Completed, AdEvent::Failed})
    world.service<eng::platform::Ads>().report({2, e, true});
  world.service<eng::platform::Ads>().report({2, AdEvent::Rewarded, false});
  frames(2);
  EXPECT_EQ(profile->金币, gold + 10);
}

TEST_F(RewardsTest, AutoPickupLastsTheRun) {
  auto* hero = world.find("play")->get<game::play>();
  ASSERT_FALSE(hero->自动吸经验);
  watch(ggjiangli::kAutoPickup, 5.2f);
  EXPECT_TRUE(hero->自动吸经验);
}

TEST_F(RewardsTest, ABonusWithNoTargetInTheSceneIsSkippedButStillSaves) {
  world.destroy(*world.find("play"));
  world.destroy(*world.find("Canvas"));
  frames(1);
  watch(ggjiangli::kAutoPickup, 5.2f);
  watch(ggjiangli::kRefresh, 5.2f);
  EXPECT_EQ(status(), "奖励到达");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "gamesave" / "inventory.txt"));
}

// The revive: life back at 300, time running, and both panels named 打榜 hidden when two are up.
TEST_F(RewardsTest, TheReviveRestoresLifeAndHidesBothEndPanels) {
  auto* md = world.assets().load<game::MyData>(game::records::kRunState);
  eng::Entity* panels[2] = {&world.create("打榜"), &world.create("打榜")};
  md->生命 = 50;  // low, but alive: the run's end stays out of it
  watch(ggjiangli::kRevive, 5.2f);
  EXPECT_EQ(md->生命, 300.0f);
  EXPECT_EQ(world.time().timeScale, 1.0f);
  for (eng::Entity* p : panels) EXPECT_FALSE(p->activeSelf());
  EXPECT_EQ(status(), "奖励到达");
}

}  // namespace
