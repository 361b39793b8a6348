// Gift codes and advert bonuses played through the game's own input by --script, headless: what they pay
// is read back from the save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/game_runs.h"
#include "game/data/zb.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

class RewardsE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = e2e::besideTheTests("huoyan");
    ASSERT_TRUE(fs::exists(game_)) << "the game is built beside the tests: " << game_;
  }
  // Runs the game on the script; returns its exit status, output in out.
  int play(const std::string& script, std::string& out, const std::string& options = "") {
    const std::string file = (dir.path() / "script.txt").string();
    std::ofstream(file) << script;
    const std::string cmd = game_.string() + " --headless --seed 5 --data-dir " + dir.str() +
                            " --now 2024-05-01T14:20 --script " + file + " " + options + " 2>&1";
    e2e::Ran r = e2e::shell(cmd);
    out += r.out;
    return r.status;
  }
  game::zb saved() { return e2e::savedProfile(dir.str()); }
  // The gold pack's code, from the build's code table.
  static std::string goldCode() {
    std::ifstream in(std::string(HUOYAN_SOURCE_DIR) + "/assets/gift_codes.txt");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("金钱礼包", 0) == 0) return line.substr(line.find('=') + 2);
    return "";
  }

  test::TempDir dir;
  fs::path game_;
};

constexpr const char* kIntoTheGame =
    "tap 我已阅读并同意\n"
    "tap 进入游戏\n"
    "wait scene chushi\n"
    "tap 开始游戏\n"
    "wait scene star\n";

TEST_F(RewardsE2eTest, TheGoldCodeTypedTwicePaysOnce) {
  const std::string code = goldCode();
  ASSERT_EQ(code.size(), 15u);
  std::string out;
  int rc = play(std::string(kIntoTheGame) + "tap 礼包\nwait 5\n" +
                    "tap field\ntype " + code + "\ntap 兑换\nwait 10\n" +
                    "tap field\ntype " + code + "\ntap 兑换\nwait 10\n",
                out);
  ASSERT_EQ(rc, 0) << out;
  game::zb p = saved();
  EXPECT_EQ(p.金币, 30 + 100);
  EXPECT_TRUE(p.礼包[2].b);
  EXPECT_EQ(out.find(code), std::string::npos) << "the code never reaches the log";
}

TEST_F(RewardsE2eTest, AStaminaAdvertClosedEarlyPaysNothingAndOneWatchedPaysFive) {
  std::string out;
  int rc = play(std::string(kIntoTheGame) +
                    "tap ad_stamina\nwait 60\ntap 关闭\nwait 10\n"   // one second of five: nothing
                    "tap ad_stamina\nwait 330\ntap 关闭\nwait 10\n"  // watched to the end
                    "wait text 奖励到达\n",
                out);
  ASSERT_EQ(rc, 0) << out;
  EXPECT_EQ(saved().体力, 15) << "10, plus 5 once";
}

TEST_F(RewardsE2eTest, ARevivedRunGoesOnToASecondEnd) {
  std::string out;
  int rc = play(std::string(kIntoTheGame) +
                    "tap 开始战斗\nwait scene stage1\nwait 300\n"
                    "tap 暂停\ntap 放弃\nwait text 复活\n"
                    "tap ad_revive\nwait 330\ntap 关闭\nwait 60\n"
                    // The run is on again: it can end a second time.
                    "tap 暂停\ntap 放弃\nwait text 返回\ntap 返回\nwait scene star\n",
                out);
  ASSERT_EQ(rc, 0) << out;
  game::zb p = saved();
  EXPECT_EQ(p.体力, 9);
  EXPECT_EQ(p.lvint, 20) << "both ends settled from the run's start";
}

// The test scene, reached from the start screen in a --debug run: its kill-the-boss button ends the run in
// a victory that pays as stage 1's does.
TEST_F(RewardsE2eTest, TheTestPanelsKillButtonEndsTheRunInAPaidVictory) {
  std::string out;
  int rc = play(std::string(kIntoTheGame) +
                    "tap 测试\nwait scene 测试\nwait 30\n"
                    "tap 击杀首领\nwait text 胜利\nwait text 返回\ntap 返回\nwait scene star\n",
                out, "--debug");
  ASSERT_EQ(rc, 0) << out;
  game::zb p = saved();
  EXPECT_EQ(p.lv, 1) << "the victory's 100 experience is a level";
  EXPECT_EQ(p.金币, 40);
  EXPECT_EQ(p.体力, 10) << "the test scene costs no stamina";
}

}  // namespace
