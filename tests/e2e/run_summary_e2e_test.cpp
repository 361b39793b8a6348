// The bot plays stage 3 on a fresh profile until it falls; the result panel then reads as a player sees it:
// the weapons' figures add up to the total it shows, and the recap names what hurt the hero.
#include <set>
#include <string>

#include "content/content.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/tools/autoplay.h"
#include "game/tools/run_stats.h"
#include "support/fixture.h"

namespace {

class RunSummaryE2E : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.random().setSeed(3);
    eng::ui::ui(world);
    world.service<game::RunStats>();
    world.service<game::AutoplayBot>();
    world.loadScene("stage3");
  }
  std::string text(eng::Entity* e) { return game::getShownText(e); }
};

TEST_F(RunSummaryE2E, AFallenRunsPanelAddsUpAndNamesWhatHurtTheHero) {
  auto* md = world.assets().load<game::MyData>(game::records::kRunState);
  for (int frame = 0; frame < 10 * 60 * 60 && !(md->生命 <= 0); ++frame) world.step(1.0f / 60);
  ASSERT_LE(md->生命, 0) << "the bot outlived stage 3";
  for (int i = 0; i < 3; ++i) world.step(1.0f / 60);
  eng::Entity* plate = world.find("打榜") ? world.find("打榜")->child("plate") : nullptr;
  ASSERT_TRUE(plate && plate->activeInHierarchy());

  // "共 N" over the table, and one row per held weapon whose figures add up to it.
  const std::string total = text(plate->child("weapons_total"));
  ASSERT_EQ(total.rfind("共 ", 0), 0u) << total;
  const long long shownTotal = std::stoll(total.substr(std::string("共 ").size()));
  EXPECT_GT(shownTotal, 0);
  long long sum = 0;
  int rows = 0;
  for (int i = 0; i < 7; ++i) {
    eng::Entity* row = plate->child(("weapon" + std::to_string(i)).c_str());
    if (!row->activeSelf()) continue;
    ++rows;
    const std::string name = text(row->child("name"));
    const std::string figure = text(row->child("figure"));
    EXPECT_NE(name.find("级"), std::string::npos) << name;
    sum += std::stoll(figure.substr(0, figure.find(' ')));
  }
  EXPECT_GE(rows, 2) << "the bot picked weapons on its way";
  EXPECT_EQ(sum, shownTotal);

  // The time reads m:ss, the chart has a point for each minute begun.
  const std::string clock = text(plate->child("time")->child("value"));
  ASSERT_EQ(clock.size(), 4u) << clock;
  const int minutes = clock[0] - '0' + 1;
  EXPECT_EQ(plate->child("chart_frame")->child("chart")->get<eng::ui::Polyline>()->points.size(), std::size_t(minutes));

  // Stage 8's foes, by the names the recap gives them.
  const std::set<std::string> foes = {"史莱姆", "蝙蝠", "骷髅", "法师", "法师·法球", "精英怪", "毒蟾", "毒蟾·毒液",
                                      "盾卫", "盾卫·光球", "光球怪", "光球怪·爆裂", "锁链怪", "锁链怪·飞头", "旋风", "地火"};
  eng::Entity* recap = plate->child("recap");
  ASSERT_TRUE(recap->activeInHierarchy());
  ASSERT_TRUE(recap->child("source0")->activeSelf());
  EXPECT_TRUE(foes.count(text(recap->child("source0")->child("name")))) << text(recap->child("source0")->child("name"));
  EXPECT_GT(std::stoi(text(recap->child("source0")->child("value"))), 0);
}

}  // namespace
