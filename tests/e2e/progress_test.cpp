// huoyan-progress plays through the game's own screens: a trial from a packed folder has the upgrader put
// its bag in order on the equipment and rune pages (taps the script makes, not state the tool writes), pick
// stage 1 below the stage its level offers, and play it with the bot; the save file it keeps shows the
// equipped item and the installed rune, and the tool prints the run's line and the summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/content.h"
#include "e2e/game_runs.h"
#include "engine/assets/assets.h"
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

TEST(ProgressToolE2eTest, ATrialPutsTheBagInOrderThroughTheScreensAndPlaysTheStage) {
  const std::string tool = e2e::besideTheTests("huoyan-progress").string();
  const std::string save = e2e::besideTheTests("huoyan-save").string();
  ASSERT_TRUE(fs::exists(tool) && fs::exists(save)) << "the tools are built beside the tests";
  test::TempDir from, keep;

  // A level-3 player with a weapon of its level in the bag and a rune in the rune bag, nothing equipped.
  std::string weapon, rune;
  {
    eng::World w;
    content::registerAll(w);
    zb p = *w.assets().load<zb>(game::records::kProfile);
    p.lv = 3;
    for (const auto& e : w.assets().load<game::zbk>(game::records::kCatalogue)->zb)
      if (p.a.empty() && e.s == zb::s::武器 && e.装备等级 == 3) p.a.push_back(e);
    for (const auto& r : w.assets().load<game::FWk1>(game::records::kRuneCatalogue)->a)
      if (p.FWFK.empty() && r.LV == 3) p.FWFK.push_back(r);
    ASSERT_EQ(p.a.size(), 1u);
    ASSERT_EQ(p.FWFK.size(), 1u);
    ASSERT_FALSE(p.武器.tex) << "the new player's weapon slot is empty";
    weapon = p.a[0].name;
    rune = p.FWFK[0].name;
    ASSERT_NO_FATAL_FAILURE(e2e::packProfile(p, from.path()));
    std::string why;
    ASSERT_TRUE(game::rememberConsent(from.str(), &why)) << why;
  }

  const e2e::Ran r = e2e::shell(tool + " --from " + from.str() + " --stage 1 --runs 1 --players 1 --keep " + keep.str() + " 2>&1");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("player=1 run=1 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" stage=1 level=3->"), std::string::npos) << "stage 1, chosen below the offered stage 4: " << r.out;
  EXPECT_NE(r.out.find("summary: policy=upgrader players=1 trial of stage 1"), std::string::npos) << r.out;

  const zb p = e2e::savedProfile((keep.path() / "player1").string());
  EXPECT_EQ(p.武器.name, weapon) << "equipped through the equipment page";
  EXPECT_LE(p.a.size(), 1u) << "the bag kept nothing but what a victory may have paid";
  EXPECT_EQ(p.FW1.name, rune) << "installed through the rune page";
  EXPECT_TRUE(p.FW1.安装);
  EXPECT_TRUE(p.FWFK.empty());
  EXPECT_GE(p.lv, 3);
}

}  // namespace
