// Whole runs as a player starts them: a profile packed into the save file with huoyan-save, then the game
// launched on a stage with the bot playing. What counts is the summary line the game prints.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

class BossRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bin_ = fs::read_symlink("/proc/self/exe").parent_path();
    if (!fs::exists(bin_ / "huoyan") || !fs::exists(bin_ / "huoyan-save")) GTEST_SKIP() << "the programs are not built here";
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int sh(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A hero of level 20 with a strong weapon and suit: the shipped default profile with those fields changed.
  fs::path packStrongProfile() {
    std::string json = read(fs::path(HUOYAN_SOURCE_DIR) / "assets/records/zb.json");
    auto set = [&json](const std::string& from, const std::string& to) {
      auto at = json.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) json.replace(at, from.size(), to);
    };
    set("\"lv\":0,", "\"lv\":20,");
    set("\"武器\":{\"name\":\"\",\"攻击\":0", "\"武器\":{\"name\":\"strong\",\"攻击\":30");
    set("\"衣服\":{\"name\":\"\",\"攻击\":0,\"吸血\":0,\"移动\":0,\"击退\":0,\"冷却\":0,\"护甲\":0",
        "\"衣服\":{\"name\":\"strong\",\"攻击\":0,\"吸血\":0,\"移动\":0,\"击退\":0,\"冷却\":0,\"护甲\":20");
    fs::path data = dir.path() / "strong";
    fs::create_directories(data / "gamesave");
    std::ofstream(dir.path() / "strong.json") << json;
    EXPECT_EQ(sh((bin_ / "huoyan-save").string() + " pack " + (dir.path() / "strong.json").string() + " " +
                 (data / "gamesave/inventory.txt").string() + " >/dev/null"),
              0);
    return data;
  }
  std::string play(const std::string& stage, std::uint64_t seed, const fs::path& data) {
    fs::path out = dir.path() / "out.txt";
    sh("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + (bin_ / "huoyan").string() + " --headless --autoplay --frames 40000" +
       " --scene " + stage + " --seed " + std::to_string(seed) + " --data-dir " + data.string() + " >" + out.string() +
       " 2>/dev/null");
    return read(out);
  }

  test::TempDir dir;
  fs::path bin_;
};

// The three boss kinds each fall to a strong hero: the brute of stage 1, the dasher of stage 2, the caster
// of stage 3.
TEST_F(BossRunTest, AStrongProfileBeatsEachKindOfBoss) {
  const fs::path data = packStrongProfile();
  struct Case {
    const char* stage;
    const char* boss;
  };
  for (Case c : {Case{"stage1", "boss=brute"}, Case{"stage2", "boss=dasher"}, Case{"stage3", "boss=caster"}}) {
    fs::path copy = dir.path() / c.stage;
    fs::copy(data, copy, fs::copy_options::recursive);
    std::string line = play(c.stage, 1, copy);
    SCOPED_TRACE(line);
    EXPECT_NE(line.find("result=victory"), std::string::npos);
    EXPECT_NE(line.find(c.boss), std::string::npos);
  }
}

// A fresh hero cannot yet hold out in stage 10: gear, runes and level must matter.
TEST_F(BossRunTest, AFreshProfileDoesNotWinStageTen) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    fs::path data = dir.path() / ("fresh" + std::to_string(seed));
    fs::create_directories(data);
    std::string line = play("stage10", seed, data);
    SCOPED_TRACE(line);
    EXPECT_NE(line.find("result=defeat"), std::string::npos);
  }
}

}  // namespace
