// huoyan-pacing: the bot plays stage 1 on a fresh profile, headless, once per seed, and prints the early
// pacing: when the first level-up came, how many came by one and by five minutes, the kills per second
// during clock minute 4, and whether the hero fell before minute 5.
//
//   huoyan-pacing [SEEDS [FIRST]]     (20 seeds from 1 by default)
//
// With --stage it measures the weapons instead: the bot plays that stage on a fresh profile with all seven
// weapons at one level, and the tool prints, per seed and in the mean, each weapon's share of the damage
// dealt (from the run tally), until the boss falls or the clock has run a minute and a half past it.
//
//   huoyan-pacing --stage N --weapons L [--level P] [--gear blue|purple|orange|red] [--seeds S]
//                 [--first F] [--mortal]
//
// --level sets the profile's level before the scene loads (the attack total grows 4 a level); --gear also
// equips, in each of the six slots, the catalogue's item of that level and quality. Once the scene has
// started, the seven weapon entries of the run state are set to L and the skills rebuilt, as the test
// panel's refresh does; a card the bot picks for a weapon is put back to L the same way, so the levels stay
// equal (stat cards are kept). The hero is kept alive (its life is refilled when it falls below the
// maximum) so that every seed measures the whole stage; --mortal measures until it falls instead.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <algorithm>
#include <array>
#include <unistd.h>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/paths.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/skills/skilll.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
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

// A quiet headless world with the game's content, the run counters, the UI and the bot, on dataDir.
void prepare(eng::World& world, std::uint64_t seed, const std::string& dataDir) {
  world.log().setEcho(false);
  content::registerAll(world);
  world.setDataDir(dataDir);
  world.random().setSeed(seed);
  world.service<game::RunStats>();
  eng::ui::ui(world);
  world.service<game::AutoplayBot>();
}

Pacing play(std::uint64_t seed, const std::string& dataDir) {
  eng::World world;
  prepare(world, seed, dataDir);
  auto& stats = world.service<game::RunStats>();
  world.loadScene("stage1");
  world.step(1.0f / 60);
  auto* md = world.assets().load<game::MyData>(game::records::kRunState);
  Pacing p;
  int killsAtMinute4 = -1;
  for (int frame = 0; frame < 60 * 60 * 8; ++frame) {
    world.step(1.0f / 60);
    const double t = world.time().time;
    if (p.firstLevelUp < 0 && stats.levelUps > 0) p.firstLevelUp = t;
    if (t <= 60.0) p.levelUpsAtOne = stats.levelUps;
    if (t <= 5 * kMinute) p.levelUpsAtFive = stats.levelUps;
    if (killsAtMinute4 < 0 && t >= 4 * kMinute) killsAtMinute4 = stats.kills;
    if (md && md->生命 <= 0) {
      p.fell = t < 5 * kMinute;
      p.fellAt = t;
      break;
    }
    if (t >= 5 * kMinute) {
      if (killsAtMinute4 >= 0) p.killsPerSecondMinute4 = double(stats.kills - killsAtMinute4) / kMinute;
      break;
    }
  }
  return p;
}

// ---------------------------------------------------------------- the weapons' shares

constexpr const char* kWeaponWords[game::RunTally::kWeapons] = {"flame", "darts", "missile", "wheel",
                                                                 "halo",  "poison", "stone"};
constexpr const char* kQualityWords[] = {"blue", "purple", "orange", "red"};

struct StageOptions {
  int stage = 0;
  int weapons = 0;  // the level of all seven
  int level = 0;    // the profile's
  int gear = -1;    // quality of the equipped set, -1 for none
  int seeds = 20, first = 1;
  bool mortal = false;
};

struct Shares {
  std::array<double, game::RunTally::kWeapons> percent{};
  long long total = 0;
  double seconds = 0;
  int attack = 0;
  const char* end = "clock";  // "boss": the boss fell; "fell": the hero did; "clock": the time ran out
};

// One catalogue item per slot at the profile's level and the asked quality, put on as the equipment page would.
void equipSet(eng::World& world, game::zb& profile, int quality) {
  auto* catalogue = world.assets().load<game::zbk>(game::records::kCatalogue);
  if (!catalogue) return;
  for (const auto& item : catalogue->zb) {
    if (item.装备等级 != profile.lv || int(item.品质) != quality) continue;
    switch (item.s) {
      case game::zb::s::衣服: profile.衣服 = item; break;
      case game::zb::s::武器: profile.武器 = item; break;
      case game::zb::s::裤子: profile.裤子 = item; break;
      case game::zb::s::手套: profile.手套 = item; break;
      case game::zb::s::鞋子: profile.鞋子 = item; break;
      case game::zb::s::项链: profile.项链 = item; break;
    }
  }
}

// The seven weapon entries at `level`; rebuilds the skill objects when one was not. True when it rebuilt.
bool holdWeapons(eng::World& world, game::MyData& md, int level) {
  bool changed = false;
  for (int k = 0; k < game::RunTally::kWeapons && k < int(md.cccc.size()); ++k)
    if (md.cccc[std::size_t(k)].lv != level) {
      md.cccc[std::size_t(k)].lv = level;
      changed = true;
    }
  if (!changed) return false;
  eng::Entity* loadout = world.find("skill");
  if (auto* s = loadout ? loadout->get<game::skilll>() : nullptr) s->ffaa();
  return true;
}

Shares measure(const StageOptions& o, std::uint64_t seed, const std::string& dataDir) {
  eng::World world;
  prepare(world, seed, dataDir);
  auto& stats = world.service<game::RunStats>();
  if (auto* profile = world.assets().load<game::zb>(game::records::kProfile)) {
    profile->lv = o.level;
    if (o.gear >= 0) equipSet(world, *profile, o.gear);
  }
  world.loadScene("stage" + std::to_string(o.stage));
  world.step(1.0f / 60);
  Shares out;
  auto* md = world.assets().load<game::MyData>(game::records::kRunState);
  if (!md) return out;
  holdWeapons(world, *md, o.weapons);
  if (auto* profile = world.assets().load<game::zb>(game::records::kProfile)) out.attack = profile->攻击;
  const double begun = world.time().time;
  for (int frame = 0; frame < 60 * 60 * 10; ++frame) {
    if (!o.mortal && md->生命 < float(md->生命上限)) md->生命 = float(md->生命上限);
    world.step(1.0f / 60);
    holdWeapons(world, *md, o.weapons);
    const double t = world.time().time;
    if (stats.bossFellAt >= 0) {
      out.end = "boss";
      break;
    }
    if (md->生命 <= 0) {
      out.end = "fell";
      break;
    }
    if (stats.bossCameAt >= 0 && t - stats.bossCameAt > 90.0) break;
  }
  out.seconds = world.time().time - begun;
  const auto* tally = world.findService<game::RunTally>();
  out.total = tally ? tally->dealtTotal() : 0;
  for (int i = 0; i < game::RunTally::kWeapons; ++i)
    out.percent[std::size_t(i)] = out.total > 0 ? 100.0 * double(tally->dealtBy(i)) / double(out.total) : 0.0;
  return out;
}

std::string shareText(const std::array<double, game::RunTally::kWeapons>& p) {
  std::string out;
  char buf[32];
  for (int i = 0; i < game::RunTally::kWeapons; ++i) {
    std::snprintf(buf, sizeof buf, "%s%s:%.1f", i ? "," : "", kWeaponWords[i], p[std::size_t(i)]);
    out += buf;
  }
  return out;
}

int weaponShares(const StageOptions& o) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("huoyan-pacing-" + std::to_string(::getpid()));
  std::printf("stage=%d weapons=%d level=%d gear=%s hero=%s\n", o.stage, o.weapons, o.level,
              o.gear >= 0 ? kQualityWords[o.gear] : "none",
              o.mortal ? "mortal (measured until it falls)" : "kept alive (life refilled every frame)");
  std::array<double, game::RunTally::kWeapons> sum{}, lo{}, hi{};
  lo.fill(100.0);
  for (int s = o.first; s < o.first + o.seeds; ++s) {
    fs::remove_all(dir);
    fs::create_directories(dir);  // a fresh profile every run
    const Shares r = measure(o, std::uint64_t(s), dir.string());
    std::printf("seed=%d attack=%d end=%s seconds=%.0f damage_total=%lld damage=%s\n", s, r.attack, r.end, r.seconds,
                r.total, shareText(r.percent).c_str());
    for (std::size_t i = 0; i < sum.size(); ++i) {
      sum[i] += r.percent[i];
      lo[i] = std::min(lo[i], r.percent[i]);
      hi[i] = std::max(hi[i], r.percent[i]);
    }
  }
  fs::remove_all(dir);
  for (auto& v : sum) v /= double(o.seeds);
  std::string range;
  char buf[48];
  for (std::size_t i = 0; i < sum.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%s%s:%.1f-%.1f", i ? "," : "", kWeaponWords[i], lo[i], hi[i]);
    range += buf;
  }
  std::printf("seeds=%d damage_mean=%s range=%s\n", o.seeds, shareText(sum).c_str(), range.c_str());
  return 0;
}

bool number(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end) return false;
  out = int(v);
  return true;
}

constexpr const char* kUsage =
    "usage: huoyan-pacing [SEEDS [FIRST]]\n"
    "       huoyan-pacing --stage N --weapons L [--level P] [--gear blue|purple|orange|red] [--seeds S] [--first F]"
    " [--mortal]\n"
    "         N 1..50, L 1..6, P 0 or more, S 1 or more\n";

// The weapon options; false (with a message) for anything it does not understand.
bool parseStage(int argc, char** argv, StageOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--mortal") {
      o.mortal = true;
    } else if (a == "--gear" && hasValue) {
      const std::string q = argv[++i];
      o.gear = -1;
      for (int k = 0; k < 4; ++k)
        if (q == kQualityWords[k]) o.gear = k;
      if (o.gear < 0) {
        std::fprintf(stderr, "huoyan-pacing: unknown gear quality '%s'\n", q.c_str());
        return false;
      }
    } else if ((a == "--stage" || a == "--weapons" || a == "--level" || a == "--seeds" || a == "--first") && hasValue) {
      int v = 0;
      if (!number(argv[++i], v)) {
        std::fprintf(stderr, "huoyan-pacing: %s wants a whole number, not '%s'\n", a.c_str(), argv[i]);
        return false;
      }
      (a == "--stage" ? o.stage : a == "--weapons" ? o.weapons : a == "--level" ? o.level : a == "--seeds" ? o.seeds : o.first) = v;
    } else {
      std::fprintf(stderr, "huoyan-pacing: unknown option or missing value: '%s'\n", a.c_str());
      return false;
    }
  }
  if (o.stage < 1 || o.stage > 50 || o.weapons < 1 || o.weapons > 6 || o.level < 0 || o.seeds < 1) {
    std::fprintf(stderr, "huoyan-pacing: --stage 1..50 and --weapons 1..6 are needed; --level 0 or more, --seeds 1 or more\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] == '-') {
    StageOptions o;
    if (!parseStage(argc, argv, o)) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    return weaponShares(o);
  }
  int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
  int first = argc > 2 ? std::atoi(argv[2]) : 1;
  if (seeds <= 0) {
    std::fprintf(stderr, "usage: huoyan-pacing [SEEDS [FIRST]]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("huoyan-pacing-" + std::to_string(::getpid()));
  int falls = 0;
  double firstSum = 0, killSum = 0;
  int atOneSum = 0, atFiveSum = 0, firstMin = 1 << 30, firstMax = 0;
  for (int s = first; s < first + seeds; ++s) {
    fs::remove_all(dir);
    fs::create_directories(dir);  // a fresh profile every run
    Pacing p = play(std::uint64_t(s), dir.string());
    std::printf("seed=%d first_level_up=%.1fs level_ups_1min=%d level_ups_5min=%d kills_per_s_minute4=%.2f fell=%s\n", s,
                p.firstLevelUp, p.levelUpsAtOne, p.levelUpsAtFive, p.killsPerSecondMinute4,
                p.fell ? (std::to_string(int(p.fellAt)) + "s").c_str() : "no");
    falls += p.fell;
    firstSum += p.firstLevelUp;
    firstMin = std::min(firstMin, int(p.firstLevelUp));
    firstMax = std::max(firstMax, int(p.firstLevelUp + 0.999));
    atOneSum += p.levelUpsAtOne;
    atFiveSum += p.levelUpsAtFive;
    killSum += p.killsPerSecondMinute4;
  }
  fs::remove_all(dir);
  const int alive = seeds - falls;
  std::printf("seeds=%d first_level_up_mean=%.1fs range=%d..%ds level_ups_1min_mean=%.1f level_ups_5min_mean=%.1f "
              "kills_per_s_minute4_mean=%.2f (over %d that lived) fell_before_5min=%d\n",
              seeds, firstSum / seeds, firstMin, firstMax, double(atOneSum) / seeds, double(atFiveSum) / seeds,
              alive ? killSum / alive : 0.0, alive, falls);
  return 0;
}
