// Stage 1 played to its end by the bot on a fresh profile: the boss comes at minute 5 with its life bar,
// telegraphs its attacks, and falls on most seeds.
#include <string>

#include "content/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/looks.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/tools/autoplay.h"
#include "game/tools/run_stats.h"
#include "support/fixture.h"

namespace {

struct Fight {
  std::string summary;
  bool bossCame = false, barFull = false, barFell = false;
  int markersSeen = 0;
  double bossAt = 0, endAt = 0;
};

// What a player sees of the fight: the boss, its bar, the red markers, and the summary line at the end.
Fight playStage1(std::uint64_t seed) {
  test::TempDir dir;
  eng::World w;
  w.log().setEcho(false);
  w.setDataDir(dir.str());
  content::registerAll(w);
  w.random().setSeed(seed);
  eng::ui::ui(w);
  auto& stats = w.service<game::RunStats>();
  w.service<game::AutoplayBot>();
  w.loadScene("stage1");
  Fight f;
  for (int frame = 0; frame < 9 * 61 * 60 && !(frame % 30 == 0 && stats.runOver(w)); ++frame) {
    w.step(1.0f / 60);
    eng::Entity* boss = w.find("brute(Clone)");
    if (boss && !f.bossCame) {
      f.bossCame = true;
      f.bossAt = w.time().time;
    }
    if (!boss) continue;
    float fill = game::getMaterialFloat(boss->child("lifebar"), "_cull", -1);
    if (fill == 1.0f) f.barFull = true;
    if (fill >= 0 && fill < 0.5f) f.barFell = true;
    for (eng::Entity* slam : w.findWithTag(game::names::kClearedTag)) {
      eng::Entity* marker = slam->child(game::names::kWarning);
      eng::Entity* blast = slam->child("blast");
      if (!marker || !blast) continue;
      ++f.markersSeen;
    }
  }
  f.endAt = w.time().time;
  f.summary = stats.summary(w, seed);
  return f;
}

TEST(BossFight, StageOneEndsInAWinnableReadableBossFight) {
  int wins = 0;
  for (std::uint64_t seed : {1u, 2u, 3u, 5u, 6u}) {
    Fight f = playStage1(seed);
    SCOPED_TRACE(f.summary);
    bool won = f.summary.find("result=victory") != std::string::npos;
    if (f.summary.find("result=defeat") != std::string::npos && !f.bossCame) continue;  // fell before minute 5
    EXPECT_TRUE(f.bossCame);
    EXPECT_TRUE(f.barFull) << "the bar starts full";
    EXPECT_GT(f.markersSeen, 0) << "the slam's markers show";
    EXPECT_NE(f.summary.find("boss=brute"), std::string::npos);
    if (won) {
      ++wins;
      EXPECT_TRUE(f.barFell);
      EXPECT_GT(f.endAt - f.bossAt, 20.0) << "a fight, not a formality";
    }
  }
  EXPECT_GE(wins, 3) << "a fresh profile beats stage 1 on most seeds";
}

}  // namespace
