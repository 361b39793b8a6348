// Between runs, played through the game's own input by --script from a profile packed with huoyan-save:
// equip an item, install a rune, open a chest, sweep, switch the music off; then huoyan-save dump shows
// each change, and a second launch shows the same screens.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/content.h"
#include "e2e/game_runs.h"
#include "engine/scene/world.h"
#include "game/data/FWk1.h"
#include "game/data/paths.h"
#include "game/data/save_file.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
#include "game/meta/flow/yinsi.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;
using game::zb;

using e2e::Ran;

// A command line, with its standard error in the output too.
Ran shell(const std::string& cmd) { return e2e::shell(cmd + " 2>&1"); }

class BetweenRunsE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = e2e::besideTheTests("huoyan").string();
    tool_ = e2e::besideTheTests("huoyan-save").string();
    ASSERT_TRUE(fs::exists(game_) && fs::exists(tool_)) << "the game and huoyan-save are built beside the tests";
  }

  // A level-3 player with 500 gold, six stamina stamped this hour, three items and a rune, all taken from
  // the game's own catalogues; packed into the data folder with huoyan-save, as a person would.
  void packProfile() {
    eng::World w;
    content::registerAll(w);
    zb p = *w.assets().load<zb>(game::records::kProfile);
    p.lv = 3;
    p.金币 = 500;
    p.体力 = 6;
    p.syear = 2024, p.smonth = 5, p.sday = 1, p.shour = 14;
    for (const auto& e : w.assets().load<game::zbk>(game::records::kCatalogue)->zb) {
      const bool weapon = e.s == zb::s::武器;
      if (e.装备等级 > 3 || (p.a.empty() && !weapon) || p.a.size() == 3) continue;
      p.a.push_back(e);
    }
    for (const auto& r : w.assets().load<game::FWk1>(game::records::kRuneCatalogue)->a)
      if (r.LV <= 3 && p.FWFK.empty()) p.FWFK.push_back(r);
    ASSERT_EQ(p.a.size(), 3u);
    ASSERT_EQ(p.a[0].s, zb::s::武器);
    ASSERT_EQ(p.FWFK.size(), 1u);
    weapon_ = p.a[0].name;
    rune_ = p.FWFK[0].name;
    ASSERT_NO_FATAL_FAILURE(e2e::packProfile(p, dir.path()));
    std::string why;
    ASSERT_TRUE(game::rememberConsent(dir.str(), &why)) << why;
  }

  std::string file() const { return dir.str() + game::savefile::kFile; }

  Ran play(const std::string& script, const std::string& extra = "") {
    const std::string path = (dir.path() / "script.txt").string();
    std::ofstream(path) << script;
    return shell(game_ + " --headless --seed 5 --data-dir " + dir.str() + " --now 2024-05-01T14:20 --script " +
                 path + " " + extra);
  }

  nlohmann::json dump() {
    const Ran d = shell(tool_ + " dump " + file() + " 2>/dev/null");
    EXPECT_EQ(d.status, 0) << d.out;
    return nlohmann::json::parse(d.out, nullptr, false);
  }

  test::TempDir dir;
  std::string game_, tool_, weapon_, rune_;
};

constexpr const char* kToStart = "wait scene chushi\ntap 开始游戏\nwait scene star\n";

TEST_F(BetweenRunsE2eTest, EachChangeIsInTheSaveFileAndAgainOnTheNextLaunch) {
  packProfile();
  const Ran r = play(std::string(kToStart) +
                     // equip the first item of the bag
                     "tap 装备\n"
                     "tap cell0\n"
                     "wait text 穿戴\n"
                     "tap 穿戴\n"
                     "wait 5\n"
                     // install the rune
                     "tap 符文\n"
                     "tap cell0\n"
                     "wait text 镶嵌\n"
                     "tap 镶嵌\n"
                     "wait 5\n"
                     // an equipment chest, shown until it is closed
                     "tap 商店\n"
                     "tap 开启装备宝箱\n"
                     "wait 120\n"
                     "tap 关闭\n"
                     // one sweep
                     "tap 天赋\n"
                     "tap 扫荡\n"
                     "wait 5\n"
                     // music off
                     "tap 设置\n"
                     "tap 音乐\n"
                     "wait 5\n"
                     "tap 关闭\n"
                     "wait 5\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("stamina=5 level=3"), std::string::npos) << "the sweep took one of six: " << r.out;

  const nlohmann::json p = dump();
  ASSERT_TRUE(p.is_object()) << "huoyan-save dump printed no profile";
  EXPECT_EQ(p["武器"]["name"], weapon_) << "equipped";
  EXPECT_EQ(p["FW1"]["name"], rune_) << "installed in socket 1";
  EXPECT_TRUE(p["FWFK"].empty()) << "the rune left the rune bag";
  // 3 packed - 1 equipped + 1 from the chest + 1 from the sweep.
  ASSERT_EQ(p["a"].size(), 4u);
  for (const auto& item : p["a"]) EXPECT_NE(item["name"], weapon_) << "the equipped item left the bag";
  const int gold = p["金币"];
  EXPECT_GE(gold, 490) << "the chest cost 10";
  EXPECT_LE(gold, 491) << "the sweep pays 0 or 1";
  const int exp = p["lvint"];
  EXPECT_GE(exp, 0);
  EXPECT_LE(exp, 7) << "a sweep at level 3 pays 0 to 7 experience";
  EXPECT_EQ(p["体力"], 5);
  EXPECT_EQ(p["shour"], 14) << "the sweep stamps the clock";
  EXPECT_EQ(p["背景音乐"], false);
  EXPECT_EQ(p["音效"], true);

  // The next launch: the weapon is in its slot, the rune in socket 1, and the file is as it was.
  const std::string name = p["武器"]["name"];
  const std::string rune = p["FW1"]["name"];
  const Ran again = play(std::string(kToStart) + "tap 装备\ntap slot3\nwait text " + name + "\ntap 关闭\n" +
                         "tap 符文\ntap socket1\nwait text " + rune + "\n");
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_NE(again.out.find("gold=" + std::to_string(gold) + " stamina=5 level=3"), std::string::npos) << again.out;
  EXPECT_EQ(dump(), p);
}

}  // namespace
