// The game from launch to payout, played through its own input by --script, headless, as a player would
// tap it; what it leaves is read back from the save file and the summary line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/content.h"
#include "e2e/game_runs.h"
#include "engine/assets/assets.h"
#include "game/data/paths.h"
#include "game/data/save_file.h"
#include "game/data/zbk.h"
#include "game/data/zb.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

using GameRun = e2e::Ran;  // out holds stdout and stderr

class FlowE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = e2e::besideTheTests("huoyan");
    ASSERT_TRUE(fs::exists(game_)) << "the game is built beside the tests: " << game_;
  }
  GameRun play(const std::string& script, const std::string& extra = "", const std::string& seed = "3") {
    const std::string file = (dir.path() / "script.txt").string();
    std::ofstream(file) << script;
    return launch("--seed " + seed + " --now 2024-05-01T14:20 --script " + file + " " + extra);
  }
  // The game, headless on the test's data folder, with these options.
  GameRun launch(const std::string& options) {
    return e2e::shell(game_.string() + " --headless --data-dir " + dir.str() + " " + options + " 2>&1");
  }
  game::zb saved() { return e2e::savedProfile(dir.str()); }
  static std::string summary(const std::string& out) { return e2e::summaryLine(out); }

  test::TempDir dir;
  fs::path game_;
};

constexpr const char* kIntoTheGame =
    "# the consent wants its toggle first\n"
    "tap 进入游戏\n"
    "wait 10\n"
    "tap 我已阅读并同意\n"
    "tap 进入游戏\n"
    "wait scene chushi\n"
    "tap 开始游戏\n"
    "wait scene star\n";

// Fresh data: consent, title, start screen, stage 1, the run ends (the player gives up), the result with
// the revive, a second end, the result, back to the start screen.
TEST_F(FlowE2eTest, FromLaunchToPayoutAndBack) {
  const GameRun r = play(std::string(kIntoTheGame) +
                     "tap 开始战斗\n"
                     "wait scene stage1\n"
                     "wait 300\n"
                     "tap 暂停\n"
                     "tap 放弃\n"
                     "wait text 复活\n"
                     "tap 复活\n"
                     "wait 120\n"
                     "tap 暂停\n"
                     "tap 放弃\n"
                     "wait text 返回\n"
                     "tap 返回\n"
                     "wait scene star\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const game::zb p = saved();
  EXPECT_EQ(p.体力, 9) << "one stage start, one point";
  EXPECT_EQ(p.syear, 2024);
  EXPECT_EQ(p.smonth, 5);
  EXPECT_EQ(p.sday, 1);
  EXPECT_EQ(p.shour, 14) << "stamped at the start";
  EXPECT_EQ(p.lv, 0);
  EXPECT_EQ(p.lvint, 20) << "a defeat of stage 1 pays 20, and the second defeat pays it again from the start";
  EXPECT_EQ(p.金币, 30) << "a defeat pays no gold";
  EXPECT_TRUE(p.a.empty());
  EXPECT_EQ(summary(r.out).find("run: scene=star"), 0u) << r.out;
  EXPECT_NE(summary(r.out).find("gold=30 stamina=9 level=0"), std::string::npos) << r.out;

  // The next launch skips the consent; the start screen shows the saved stamina.
  const GameRun again = play("wait scene chushi\ntap 开始游戏\nwait scene star\nwait text 9\n");
  ASSERT_EQ(again.status, 0) << again.out;
}

// A defeat whose revive the player gives up: the offer goes (the script's 复活 finds nothing to press), the
// defeat stands, re-checked from the start-of-run experience, so it pays 20 once and saves it.
TEST_F(FlowE2eTest, GivingTheReviveUpLeavesTheDefeatStanding) {
  const GameRun r = play(std::string(kIntoTheGame) +
                         "tap 开始战斗\n"
                         "wait scene stage1\n"
                         "wait 120\n"
                         "tap 暂停\n"
                         "tap 放弃\n"
                         "wait text 放弃复活\n"
                         "tap 放弃复活\n"
                         "wait text 返回\n"
                         "wait 30\n"
                         "tap 复活\n");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("script line 18: no active element"), std::string::npos) << r.out;
  const game::zb p = saved();
  EXPECT_EQ(p.lvint, 20);
  EXPECT_EQ(p.金币, 30);
  EXPECT_EQ(p.体力, 9);

  // And the way back is still there.
  const GameRun back = play(std::string("wait scene chushi\ntap 开始游戏\nwait scene star\n") +
                            "tap 开始战斗\n"
                            "wait scene stage1\n"
                            "wait 120\n"
                            "tap 暂停\n"
                            "tap 放弃\n"
                            "wait text 放弃复活\n"
                            "tap 放弃复活\n"
                            "tap 返回\n"
                            "wait scene star\n");
  ASSERT_EQ(back.status, 0) << back.out;
  EXPECT_EQ(saved().lvint, 40) << "a second run's defeat pays 20 on top of the first";
  EXPECT_EQ(saved().体力, 8);
}

// Two given-up runs of stage 1 leave 40 experience; the third run's defeat reaches the first threshold
// (60): level 1 with nothing over. Revived and defeated again, the run still pays that one defeat, as a
// run that ended only once would.
TEST_F(FlowE2eTest, ARevivedRunThatGainedALevelPaysItsDefeatOnce) {
  const std::string givenUp =
      "tap 开始战斗\n"
      "wait scene stage1\n"
      "wait 120\n"
      "tap 暂停\n"
      "tap 放弃\n"
      "wait text 放弃复活\n";
  const GameRun r = play(std::string(kIntoTheGame) +
                         givenUp + "tap 返回\nwait scene star\n" +
                         givenUp + "tap 返回\nwait scene star\n" +
                         givenUp + "tap 复活\nwait 120\n" +
                         "tap 暂停\n"
                         "tap 放弃\n"
                         "wait text 放弃复活\n"
                         "tap 返回\n"
                         "wait scene star\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const game::zb p = saved();
  EXPECT_EQ(p.lv, 1);
  EXPECT_EQ(p.lvint, 0) << "40 + 20 reaches 60 once; the second defeat pays the same, not 40 + 20 at level 1";
  EXPECT_EQ(p.体力, 7);
  EXPECT_TRUE(p.a.empty());
  EXPECT_EQ(p.金币, 30);
}

// The bot plays stage 1 to its end and wins: a new player's profile, but dressed in the red items of level
// 0 so that the win does not hang on a seed's luck (packed with huoyan-save, as a person would). The
// victory pays what a level-0 player's does: 100 experience (a level), 2 x 0 + 10 gold and the first blue
// item of level 0.
TEST_F(FlowE2eTest, AWonRunPaysExperienceGoldAndAnItem) {
  {
    eng::World w;
    content::registerAll(w);
    game::zb p = *w.assets().load<game::zb>(game::records::kProfile);
    using S = game::zb::s;
    const std::pair<S, game::zb::zzb game::zb::*> slots[] = {{S::衣服, &game::zb::衣服}, {S::武器, &game::zb::武器},
                                                            {S::裤子, &game::zb::裤子}, {S::手套, &game::zb::手套},
                                                            {S::鞋子, &game::zb::鞋子}, {S::项链, &game::zb::项链}};
    for (const auto& e : w.assets().load<game::zbk>(game::records::kCatalogue)->zb)
      if (e.装备等级 == 0 && e.品质 == game::zb::品质::红)
        for (auto [slot, field] : slots)
          if (e.s == slot) p.*field = e;
    ASSERT_TRUE(p.武器.tex && p.项链.tex) << "the catalogue has red items of level 0";
    ASSERT_NO_FATAL_FAILURE(e2e::packProfile(p, dir.path()));
  }
  const GameRun r = play(std::string(kIntoTheGame) +
                             "tap 开始战斗\n"
                             "wait scene stage1\n"
                             "wait text 胜利\n"
                             "wait text 返回\n"
                             "tap 返回\n"
                             "wait scene star\n"
                             "wait text 40\n",
                         "--autoplay", "2");
  ASSERT_EQ(r.status, 0) << r.out;
  const game::zb p = saved();
  EXPECT_EQ(p.lv, 1);
  EXPECT_EQ(p.lvint, 0) << "100 reaches the first threshold (60); the surplus is dropped";
  EXPECT_EQ(p.金币, 40);
  EXPECT_EQ(p.体力, 9);
  ASSERT_EQ(p.a.size(), 1u);
  EXPECT_EQ(p.a[0].name, "木剑");
  EXPECT_EQ(p.a[0].品质, game::zb::品质::蓝);
  EXPECT_EQ(p.a[0].装备等级, 0);
  EXPECT_NE(summary(r.out).find("scene=star"), std::string::npos) << r.out;
  EXPECT_NE(summary(r.out).find("gold=40 stamina=9 level=1"), std::string::npos) << r.out;
}

// Stage 2 at level 0: the level panel, and nothing is spent.
TEST_F(FlowE2eTest, AStageAboveTheLevelShowsTheLevelPanel) {
  const GameRun r = play(std::string(kIntoTheGame) +
                     "tap 下一关\n"
                     "wait text 第 2 关\n"
                     "tap 开始战斗\n"
                     "wait text 等级不足\n"
                     "tap 确定\n"
                     "wait 5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(saved().体力, 10);
  EXPECT_EQ(summary(r.out).find("run: scene=star"), 0u) << r.out;
}

TEST_F(FlowE2eTest, AScriptLineThatCannotBeCarriedOutEndsWithThree) {
  GameRun r = play("wait 2\ntap 没有这个按钮\n");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("script line 2: no active element"), std::string::npos) << r.out;
  r = play("wait 2\njump\n");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("script line 2: unknown command \"jump\""), std::string::npos) << r.out;
  r = play("wait 2\n", "--now 2024-13-01T00:00");
  EXPECT_EQ(r.status, 2) << r.out;
}

// A headless bot run ends once the run's end has paid and saved, even when the fatal blow lands after the
// run end looked in that frame (seed 3 did: its line showed the unpaid profile and no save was written).
TEST_F(FlowE2eTest, AHeadlessVictoryEndsPaidAndSaved) {
  const GameRun r = launch("--autoplay --scene stage1 --seed 3 --frames 36000");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string line = summary(r.out);
  ASSERT_NE(line.find("result=victory"), std::string::npos) << line;
  EXPECT_NE(line.find("gold=40 stamina=10 level=1"), std::string::npos) << line;
  const game::zb p = saved();
  EXPECT_EQ(p.金币, 40);
  EXPECT_EQ(p.lv, 1);
}

}  // namespace

// Headless, the first screen waits for a tap that never comes, so only a signal ends the run: SIGTERM (from
// timeout, as a CI job's limit would send it) ends it after the frame under way, with its summary line and
// the status of a program stopped by SIGTERM. Were it ignored, timeout would kill it 20 s later (137).
TEST_F(FlowE2eTest, SigtermEndsAHeadlessRunWithItsSummary) {
  const GameRun r = e2e::shell("timeout --preserve-status -k 20 1 " + game_.string() + " --headless --seed 2 --data-dir " +
                               dir.str() + " 2>&1");
  EXPECT_EQ(r.status, 128 + 15) << r.out;
  EXPECT_EQ(summary(r.out).find("run: scene=yinsi seed=2 "), 0u) << r.out;
  EXPECT_NE(r.out.find("huoyan: stopped by signal 15 at frame "), std::string::npos) << r.out;
}
