// Runs recorded with --record and played again with --replay, through the game's own binary: the replay
// ends in the same state as the recorded run (the same summary line), needs neither the bot nor the
// script, never touches the player's save, and a log it cannot trust is refused with exit status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/game_runs.h"
#include "game/tools/input_log.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

class ReplayE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = e2e::besideTheTests("huoyan");
    ASSERT_TRUE(fs::exists(game_)) << "the game is built beside the tests: " << game_;
  }

  // The game with these options; XDG_DATA_HOME points at an empty folder of the test's own, so a run
  // without --data-dir shows whether it wrote a save there.
  GameRun run(const std::string& options) {
    const std::string errFile = (dir.path() / "stderr.txt").string();
    const std::string cmd = "XDG_DATA_HOME=" + home.str() + " " + game_.string() + " " + options + " 2>" + errFile;
    const e2e::Ran ran = e2e::shell(cmd);
    GameRun r{ran.status, ran.out, read(errFile)};
    return r;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string summary(const std::string& out) { return e2e::summaryLine(out); }
  static int field(const std::string& line, const std::string& name) {
    auto at = line.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + name.size() + 2);
  }
  std::string log(const std::string& name) const { return (dir.path() / name).string(); }
  std::string data() const { return (dir.path() / "data").string(); }
  std::string script(const std::string& text) {
    const std::string file = log("script.txt");
    std::ofstream(file) << text;
    return file;
  }
  // Records with these options, replays the log, and expects the same summary line. Returns it.
  std::string recordAndReplay(const std::string& options, const std::string& name) {
    const GameRun recorded = run(options + " --record " + log(name));
    EXPECT_EQ(recorded.status, 0) << recorded.out << recorded.err;
    const GameRun replayed = run("--headless --replay " + log(name));
    EXPECT_EQ(replayed.status, 0) << replayed.out << replayed.err;
    EXPECT_FALSE(summary(recorded.out).empty()) << recorded.out;
    EXPECT_EQ(summary(replayed.out), summary(recorded.out));
    return summary(recorded.out);
  }

  test::TempDir dir;
  test::TempDir home;
  fs::path game_;
};

// Five minutes of stage 1 with the bot: kills, level-up cards, the hero's life, all the same again.
TEST_F(ReplayE2eTest, ABotRunOfStageOnePlaysTheSameAgain) {
  const std::string line = recordAndReplay(
      "--headless --scene stage1 --autoplay --frames 18000 --seed 11 --now 2024-05-01T14:20 --data-dir " + data(),
      "bot.log");
  EXPECT_GT(field(line, "level_ups"), 3) << line;
  EXPECT_GT(field(line, "kills"), 200) << line;
  EXPECT_TRUE(fs::is_empty(home.path())) << "the replay wrote no save of its own";
}

constexpr const char* kThroughTheScreens =
    "tap 进入游戏\n"
    "wait 10\n"
    "tap 我已阅读并同意\n"
    "tap 进入游戏\n"
    "wait scene chushi\n"
    "tap 开始游戏\n"
    "wait scene star\n"
    "tap 开始战斗\n"
    "wait scene stage1\n"
    "key Escape\n"
    "wait 30\n"
    "key Escape\n"
    "hold D 90\n"
    "pad lefty 1.0 60\n"
    "drag 540 1500 300 1300 40\n"
    "tap 暂停\n"
    "tap 放弃\n"
    "wait text 复活\n"
    "tap 复活\n"
    "hold A 60\n";

// Consent, title, start screen, a stage steered by keys, a pad and a drag, the pause panel by key, the
// result panel and a revive: the replay has no script, only the events the script made.
TEST_F(ReplayE2eTest, AScriptedRunThroughTheScreensPlaysTheSameAgain) {
  const std::string s = script(kThroughTheScreens);
  const std::string line = recordAndReplay(
      "--headless --frames 3000 --seed 5 --now 2024-05-01T14:20 --data-dir " + data() + " --script " + s, "screens.log");
  EXPECT_EQ(line.find("run: scene=stage1 seed=5 "), 0u) << line;
  EXPECT_GT(field(line, "kills"), 0) << line;
  EXPECT_EQ(field(line, "stamina"), 9) << line;

  // The second launch finds the profile and the consent the first one saved; its log keeps them, so its
  // replay skips the consent as the recorded run did and spends the second stamina point.
  const std::string again = script(
      "wait scene chushi\ntap 开始游戏\nwait scene star\ntap 开始战斗\nwait scene stage1\nhold W 120\nwait 300\n");
  const std::string second = recordAndReplay(
      "--headless --frames 1500 --seed 6 --now 2024-05-01T14:40 --data-dir " + data() + " --script " + again,
      "again.log");
  EXPECT_EQ(second.find("run: scene=stage1 seed=6 "), 0u) << second;
  EXPECT_EQ(field(second, "stamina"), 8) << second;
  EXPECT_NE(read(log("again.log")).find("\nfile gamesave/inventory.txt "), std::string::npos);
  EXPECT_TRUE(fs::is_empty(home.path())) << "the replays wrote no save of their own";
}

// A window's frames last what the machine gave them and its focus comes and goes: the log keeps both, and
// a headless replay ends on the summary line the windowed run ended on (the log carries it).
TEST_F(ReplayE2eTest, AWindowedRunPlaysTheSameAgainHeadless) {
  const GameRun recorded = run("--scene stage1 --autoplay --frames 240 --seed 8 --software --data-dir " + data() +
                               " --record " + log("window.log"));
  if (recorded.status == 1 && recorded.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no window here: " << recorded.err;
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  game::InputLog kept;
  ASSERT_EQ(game::readInputLog(log("window.log"), kept), "");
  EXPECT_EQ(kept.frames, 240u);
  EXPECT_GT(kept.before.size(), 1u) << "a window's frames are not all alike";
  ASSERT_EQ(kept.summary.find("run: scene=stage1 seed=8 "), 0u) << kept.summary;
  const GameRun replayed = run("--headless --replay " + log("window.log"));
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(summary(replayed.out), kept.summary);
}

// A replay checks itself: one that ends unlike the line its log says the recorded run ended with says so
// and exits with status 4.
TEST_F(ReplayE2eTest, AReplayThatEndsUnlikeItsRecordedRunSaysSo) {
  game::InputLogWriter w;
  w.header(3, "stage1", {2024, 5, 1, 14, 20, 0}, {});
  w.dt(1, 1.0f / 60.0f);
  std::string why;
  ASSERT_TRUE(w.finish(120, "run: scene=stage1 seed=3 clock=9:59 kills=9999", &why)) << why;
  std::ofstream(log("other.log"), std::ios::binary) << w.text();
  const GameRun r = run("--headless --replay " + log("other.log"));
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_NE(r.err.find("ended unlike the recorded run"), std::string::npos) << r.err;
  EXPECT_EQ(summary(r.out).find("run: scene=stage1 seed=3 clock=0:0"), 0u) << "it still prints its own line: " << r.out;
}

// A log the game cannot trust: a changed figure, a cut, a newer format, something else, nothing.
TEST_F(ReplayE2eTest, ADamagedOrNewerLogIsRefusedWithExitTwoAndOneLine) {
  const GameRun recorded = run("--headless --scene stage1 --autoplay --frames 600 --seed 3 --data-dir " + data() +
                               " --record " + log("good.log"));
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const std::string good = read(log("good.log"));
  // One figure of the bot's first press changed: the line still reads, the checksum does not match.
  std::string changed = good;
  const auto press = changed.find(" down 540 ");
  ASSERT_NE(press, std::string::npos) << "the bot's finger is in the log";
  changed[press + 8] = '1';
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"changed.log", changed, "checksum does not match"},
      {"cut.log", good.substr(0, good.size() * 2 / 3), "damaged"},
      {"newer.log", "huoyan input log 7" + good.substr(good.find('\n')), "written by a newer huoyan"},
      {"foreign.log", "tap 进入游戏\n", "not a huoyan input log"},
  };
  for (const Case& c : cases) {
    std::ofstream(log(c.name), std::ios::binary) << c.text;
    const GameRun r = run("--headless --replay " + log(c.name));
    EXPECT_EQ(r.status, 2) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find("huoyan: --replay " + log(c.name) + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_EQ(summary(r.out), "") << "no frame ran: " << r.out;
  }
  const GameRun missing = run("--headless --replay " + log("none.log"));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
}

}  // namespace
