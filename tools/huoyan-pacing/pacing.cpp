// huoyan-pacing: the bot plays stage 1 on a fresh profile, headless, once per seed, and prints the early
// pacing: when the first level-up came, how many came by one and by five minutes, the kills per second
// during clock minute 4, and whether the hero fell before minute 5.
//
//   huoyan-pacing [SEEDS [FIRST]]     (20 seeds from 1 by default)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <algorithm>
#include <unistd.h>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"
#include "game/tools/autoplay.h"
#include "game/tools/run_stats.h"

namespace {

constexpr double kMinute = 61.0;  // the stage clock's minute

struct Pacing {
  // Stays -1 until a level-up is seen, which is how the loop in play knows to record only the
  // first one.
  double firstLevelUp = -1;
  int levelUpsAtOne = 0, levelUpsAtFive = 0;
  double killsPerSecondMinute4 = 0;
  bool fell = false;
  double fellAt = 0;
};

// Plays one seeded run in a world of its own, sampling the stats after each step, until the hero
// falls, the clock reaches 5 * 61 = 305 seconds or the frame limit runs out.
Pacing play(std::uint64_t seed, const std::string& dataDir) {
  eng::World world;
  world.log().setEcho(false);
  content::registerAll(world);
  world.setDataDir(dataDir);
  world.random().setSeed(seed);
  auto& stats = world.service<game::RunStats>();
  eng::ui::ui(world);
  world.service<game::AutoplayBot>();
  world.loadScene("stage1");
  world.step(1.0f / 60);
  auto* md = world.assets().load<game::MyData>(game::records::kRunState);
  Pacing p;
  int killsAtMinute4 = -1;
  // Caps the run at 28800 steps, 480 seconds' worth, so it ends even if the clock never reaches
  // 305.
  for (int frame = 0; frame < 60 * 60 * 8; ++frame) {
    world.step(1.0f / 60);
    const double t = world.time().time;
    if (p.firstLevelUp < 0 && stats.levelUps > 0) p.firstLevelUp = t;
    // Overwritten on each frame until the time limit passes, so the last value stands; after an
    // early fall it is the count at the fall.
    if (t <= 60.0) p.levelUpsAtOne = stats.levelUps;
    if (t <= 5 * kMinute) p.levelUpsAtFive = stats.levelUps;
    // Snapshot on the first frame at or past 244 seconds; -1 means it has not been taken yet.
    if (killsAtMinute4 < 0 && t >= 4 * kMinute) killsAtMinute4 = stats.kills;
    if (md && md->生命 <= 0) {
      p.fell = t < 5 * kMinute;
      p.fellAt = t;
      break;
    }
    if (t >= 5 * kMinute) {
      // Kills since the snapshot over one 61-second minute: 100 then and 283 now give 183 / 61 =
      // 3.0.
      if (killsAtMinute4 >= 0) p.killsPerSecondMinute4 = double(stats.kills - killsAtMinute4) / kMinute;
      break;
    }
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  // atoi turns text that is not a number into 0, so a mistyped seed count ends in the usage
  // message.
  int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
  int first = argc > 2 ? std::atoi(argv[2]) : 1;
  if (seeds <= 0) {
    std::fprintf(stderr, "usage: huoyan-pacing [SEEDS [FIRST]]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  // The pid keeps two copies of the tool running at once from wiping each other's profile.
  const fs::path dir = fs::temp_directory_path() / ("huoyan-pacing-" + std::to_string(::getpid()));
  int falls = 0;
  double firstSum = 0, killSum = 0;
  int atOneSum = 0, atFiveSum = 0, firstMin = 1 << 30, firstMax = 0;
  for (int s = first; s < first + seeds; ++s) {
    fs::remove_all(dir);
    fs::create_directories(dir);  // a fresh profile every run
    Pacing p = play(std::uint64_t(s), dir.string());
    // The temporary string behind c_str() lives until the whole printf statement ends, so the
    // pointer is good for the call.
    std::printf("seed=%d first_level_up=%.1fs level_ups_1min=%d level_ups_5min=%d kills_per_s_minute4=%.2f fell=%s\n", s,
                p.firstLevelUp, p.levelUpsAtOne, p.levelUpsAtFive, p.killsPerSecondMinute4,
                p.fell ? (std::to_string(int(p.fellAt)) + "s").c_str() : "no");
    falls += p.fell;
    firstSum += p.firstLevelUp;
    firstMin = std::min(firstMin, int(p.firstLevelUp));
    // The lower bound is cut down to whole seconds and the upper one rounded up: 12.3 counts as 12
    // for the minimum and 13 for the maximum.
    firstMax = std::max(firstMax, int(p.firstLevelUp + 0.999));
    atOneSum += p.levelUpsAtOne;
    atFiveSum += p.levelUpsAtFive;
    killSum += p.killsPerSecondMinute4;
  }
  fs::remove_all(dir);
  // A run that fell left the loop before its kill rate was set and added 0 to killSum, so that
  // mean divides by the survivors: 20 seeds with 3 falls divide by 17. With no survivors it prints
  // 0.
  const int alive = seeds - falls;
  std::printf("seeds=%d first_level_up_mean=%.1fs range=%d..%ds level_ups_1min_mean=%.1f level_ups_5min_mean=%.1f "
              "kills_per_s_minute4_mean=%.2f (over %d that lived) fell_before_5min=%d\n",
              seeds, firstSum / seeds, firstMin, firstMax, double(atOneSum) / seeds, double(atFiveSum) / seeds,
              alive ? killSum / alive : 0.0, alive, falls);
  return 0;
}
