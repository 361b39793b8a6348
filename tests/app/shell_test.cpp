// The huoyan executable run as a player or a developer runs it: what it prints, and when it stops.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

// One finished run: its exit code and all it printed. The code stays -1 unless the process exited
// normally.
struct GameRun {
  int code = -1;
  std::string out, err;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game is looked for beside the test binary itself, so the tests do not depend on the
    // working directory.
    game_ = fs::read_symlink("/proc/self/exe").parent_path() / "huoyan";
    if (!fs::exists(game_)) GTEST_SKIP() << "huoyan is not built beside the tests";
  }

  // The dummy SDL drivers let the game run without a display or sound device. args goes through
  // the shell unquoted, so spaces split it into arguments. Each call overwrites out.txt and
  // err.txt, which is why both are read into the result before returning.
  GameRun run(const std::string& args) {
    const std::string out = dir.str() + "/out.txt", err = dir.str() + "/err.txt";
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + game_.string() + " " + args + " >" + out +
                            " 2>" + err;
    const int status = std::system(cmd.c_str());
    GameRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read(out);
    r.err = read(err);
    return r;
  }
  // A file that cannot be opened reads as an empty string, so a caller that needs the content has
  // to check for that.
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The newline that ends the text adds no empty entry: "a\n" gives one line, "a\n\n" gives two.
  // The size checks below therefore notice a stray blank line.
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }

  test::TempDir dir;
  fs::path game_;
};

TEST_F(ShellTest, EveryHeadlessRunEndsWithItsSummaryLine) {
  // All runs of this test share one data folder, so the later ones start on whatever the first
  // left there.
  const std::string data = " --data-dir " + dir.str() + "/data";
  const std::string shot = dir.str() + "/shot.png";
  const std::string runs[] = {"--headless --scene stage1 --frames 30 --seed 3",
                              "--headless --scene stage1 --frames 30 --seed 3 --screenshot " + shot,
                              "--headless --scene stage1 --autoplay --frames 30 --seed 3 --screenshot " + shot};
  for (const std::string& args : runs) {
    SCOPED_TRACE(args);
    const GameRun r = run(args + data);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 1u) << r.out;
    // rfind with position 0 can match only at the very start, so this is a prefix test. The values
    // after the clock are left open.
    EXPECT_EQ(out[0].rfind("run: scene=stage1 seed=3 clock=0:00 ", 0), 0u) << out[0];
  }
  // The last two runs write to the same path, so this shows that at least one of them made the
  // picture.
  EXPECT_TRUE(fs::is_regular_file(shot));
  // With --tally the summary is followed by the tally line, and by nothing else.
  const GameRun tallied = run("--headless --scene stage1 --frames 30 --seed 3 --tally" + data);
  ASSERT_EQ(tallied.code, 0) << tallied.err;
  const auto out = lines(tallied.out);
  ASSERT_EQ(out.size(), 2u) << tallied.out;
  EXPECT_EQ(out[0].rfind("run: scene=stage1 seed=3 clock=0:00 ", 0), 0u) << out[0];
  // Thirty frames end long before the boss phase, so the boss fields still hold their -1 starting
  // values and every minute is 0. Alive_late, the damage shares and hurt_by are not compared.
  EXPECT_EQ(out[1].rfind("tally: boss_came=-1.0 boss_fight=-1.0 life_max=300 life_at_boss=-1 lowest_in_fight=-1 "
                         "level_ups_by_minute=0,0,0,0,0,0 ", 0),
            0u)
      << out[1];
  // Without a scene the game opens on the consent screen, and says so too.
  const GameRun first = run("--headless --frames 30 --seed 3" + data);
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out.rfind("run: scene=yinsi seed=3 ", 0), 0u) << first.out;
}

// A picture that cannot be written is refused at once, before the game has even made its data folder,
// not after every frame has run.
TEST_F(ShellTest, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheGameStarts) {
  // These set up two of the three bad targets: a parent that is a file, and a target that is
  // itself a folder. The third has a parent that does not exist.
  std::ofstream(dir.str() + "/plain") << "a file";
  fs::create_directory(dir.str() + "/folder.png");
  struct Case {
    std::string target;
    const char* reason;
  };
  const Case cases[] = {
      {dir.str() + "/missing/shot.png", "missing"},
      {dir.str() + "/plain/shot.png", "not a folder"},
      {dir.str() + "/folder.png", "a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string data = dir.str() + "/data";
    const GameRun r = run("--headless --frames 600 --screenshot " + c.target + " --data-dir " + data);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("--screenshot"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "no frame ran";
    // The cases share this path, so a folder made by one would fail the later ones as well.
    EXPECT_FALSE(fs::exists(data)) << "the game did not start";
  }
  // The existing folder must also stay empty, with no partial picture left inside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.str() + "/folder.png"), fs::directory_iterator()), 0);
}

TEST_F(ShellTest, HelpAndAWrongSceneNameTheScenes) {
  GameRun r = run("--help");
  EXPECT_EQ(r.code, 0);
  // The list has to be a line of its own, with yinsi first and at least one more scene after it.
  const std::regex scenes("\nscenes: yinsi \\(the first\\)(, [^,\n]+)*\n");
  EXPECT_TRUE(std::regex_search(r.out, scenes)) << r.out;
  EXPECT_NE(r.out.find("shell"), std::string::npos);
  r = run("--headless --scene stage99 --data-dir " + dir.str());
  // A wrong scene name exits with 2 and shows the usage, unlike the refused screenshot path, which
  // exits with 1.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("no scene named \"stage99\"\nscenes: yinsi (the first), "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage:"), std::string::npos);
}

// The README shows what a headless run prints; it must be what that very command prints today.
TEST_F(ShellTest, TheReadmesExampleRunPrintsTheLineTheReadmeShows) {
  const std::string readme = read(std::string(HUOYAN_SOURCE_DIR) + "/README.md");
  ASSERT_FALSE(readme.empty());
  std::smatch command;
  // Takes the first inline command in backticks that starts with --headless. Only its arguments
  // are captured, as run() supplies the path of the program.
  ASSERT_TRUE(std::regex_search(readme, command, std::regex("`\\./build/huoyan (--headless[^`]*)`")));
  // Searching only the text behind the command pairs it with the next example block, not an
  // earlier one. The copy needs a name because shown keeps iterators into it.
  const std::string after = command.suffix().str();
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(after, shown, std::regex("```\\n(run: [^\\n]*)\\n```")));
  const GameRun r = run(command[1].str() + " --data-dir " + dir.str());
  ASSERT_EQ(r.code, 0) << r.err;
  // Compares the whole output with a single line, so an extra line fails as much as a changed
  // number.
  EXPECT_EQ(lines(r.out), std::vector<std::string>{shown[1].str()})
      << "README.md's example line for `./build/huoyan " << command[1]
      << "` is not what that command prints: paste the new line into README.md";
}

}  // namespace
