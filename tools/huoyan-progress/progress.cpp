// huoyan-progress: players climb the stages run after run, each on its own save folder, through the game's
// real screens. For every run the tool writes a --script that taps through the title and the start screen
// as a player would (the shop's chests, the equipment and rune pages, the start button), lets the bot play
// the battle (--autoplay), reads what the run left in the save file, advances the device clock (--now) by
// the run's length, and waits for stamina or for the morning as a player does. It prints a line per run and
// a summary of the climb.
//
//   huoyan-progress [--policy upgrader|drops|bare] [--players N] [--runs N] [--seed N] [--until STAGE]
//                   [--game PATH] [--keep DIR] [--snapshots DIR] [--quiet]
//   huoyan-progress --from DATA_DIR --stage N [--runs N] [--players N] ...
//
// --keep keeps each player's data folder there; --snapshots copies it as the player first plays stage 5,
// 10, 15, ...; --from plays stage N --runs times from fresh copies of such a folder (a trial, to tune one
// stage against one player's state), --players at a time.
//
// The policies: upgrader opens chests with all its gold (equipment and rune chests in turn), equips every
// item that raises its totals, installs every rune that does (a full board swaps out its weakest rune) and
// discards the rest; drops equips only what victories pay and opens nothing; bare equips nothing. Every
// player plays the stage after the best one it has won, once its level opens it; after a defeat there it
// plays its best stage once more (for the gold, the item and the experience) before it tries again. A
// defeat is taken as it comes: the tool's players do not revive. A wall is five defeats at one stage
// without a win there between them.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/io/file.h"
#include "engine/scene/world.h"
#include "game/battle/hero/stat_totals.h"
#include "game/data/paths.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "game/data/zb.h"
#include "game/meta/flow/yinsi.h"

namespace fs = std::filesystem;

namespace {

enum class Policy { upgrader, drops, bare };

struct Options {
  Policy policy = Policy::upgrader;
  int players = 3;
  int runs = 300;
  unsigned seed = 1;
  int until = 48;  // a player stops once it has won this stage (48: the last the selector offers)
  std::string game;
  std::string keep;
  std::string snapshots;  // copies of a player's folder as it first reaches stages 5, 10, 15, ...
  std::string from;       // a trial: every run starts from a copy of this data folder
  int stage = 0;          // the trial's stage
  bool quiet = false;
};

// ---------------------------------------------------------------- the device clock

// Local time as the tool moves it: whole minutes since 2024-05-01 00:00, with a calendar good for the
// months the climb can take (no leap seconds, no time zones: the game reads only the fields).
struct Clock {
  long minutes = 8 * 60;  // the first morning, 08:00

  static int daysIn(int year, int month) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : d[month - 1];
  }
  int day() const { return int(minutes / (24 * 60)); }  // days since the first
  int hour() const { return int(minutes / 60 % 24); }
  std::string text() const {
    int year = 2024, month = 5, d = 1 + day();
    while (d > daysIn(year, month)) {
      d -= daysIn(year, month);
      if (++month > 12) month = 1, ++year;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d", year, month, d, hour(), int(minutes % 60));
    return buf;
  }
  // The player is awake from 08:00 to 23:00; a later time moves to the next morning.
  void keepAwake() {
    if (hour() >= 23) minutes = (day() + 1) * 24L * 60 + 8 * 60;
  }
};

// ---------------------------------------------------------------- running the game

struct Ran {
  int status = -1;
  std::string out;
};

Ran shell(const std::string& commandLine) {
  Ran r;
  FILE* p = popen(commandLine.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// "key=value" from the line of out that starts with prefix ("run: ", "tally: "), or "".
std::string field(const std::string& out, const std::string& prefix, const std::string& key) {
  auto at = out.rfind(prefix);
  if (at == std::string::npos) return "";
  const std::string line = out.substr(at, out.find('\n', at) - at);
  auto k = line.find(" " + key + "=");
  if (k == std::string::npos) return "";
  k += key.size() + 2;
  return line.substr(k, line.find(' ', k) - k);
}
double number(const std::string& out, const std::string& prefix, const std::string& key) {
  const std::string v = field(out, prefix, key);
  return v.empty() ? 0.0 : std::atof(v.c_str());
}

// ---------------------------------------------------------------- what a player weighs

// How much a set of totals is worth to this player, in points of attack: one point of attack adds to every
// hit; the rest is weighed by what a point of each does in a run.
double worth(const game::StatTotals& t) {
  return t.攻击 + 2.0 * t.吸血 + 0.5 * t.护甲 + 3.0 * t.移动 + 3.0 * t.击退 + 6.0 * t.冷却;
}
double worth(const game::zb& p) { return worth(game::heroTotals(p)); }

game::zb::zzb& slotOf(game::zb& p, game::zb::s s) {
  switch (s) {
    case game::zb::s::衣服: return p.衣服;
    case game::zb::s::武器: return p.武器;
    case game::zb::s::裤子: return p.裤子;
    case game::zb::s::手套: return p.手套;
    case game::zb::s::鞋子: return p.鞋子;
    default: return p.项链;
  }
}

std::array<game::FWk1::zzb*, 10> sockets(game::zb& p) {
  return {&p.FW1, &p.FW2, &p.FW3, &p.FW4, &p.FW5, &p.FW6, &p.FW7, &p.FW8, &p.FW9, &p.FW10};
}

// The taps that put the bag in order, planned on a copy of the profile that follows the same rules as the
// screens: the first bag cell is always the one acted on (equipping or installing takes it out of the bag,
// a replaced item or a rune taken out goes to the bag's end), so every item is weighed once.
std::string planEquipment(game::zb p, Policy policy) {
  std::string s;
  if (policy == Policy::bare) return s;
  if (!p.a.empty()) s += "tap 装备\nwait 5\n";
  for (int guard = 0; !p.a.empty() && guard < 200; ++guard) {
    game::zb::zzb item = p.a.front();
    game::zb::zzb& slot = slotOf(p, item.s);
    const bool empty = slot.tex == nullptr;
    game::zb trial = p;
    slotOf(trial, item.s) = item;
    const bool better = item.装备等级 <= p.lv && (empty || worth(trial) > worth(p));
    s += "tap cell0\n";
    p.a.erase(p.a.begin());
    if (better) {
      s += "wait text 穿戴\ntap 穿戴\nwait 5\n";
      if (!empty) p.a.push_back(slot);
      slot = item;
    } else {
      s += "wait text 丢弃\ntap 丢弃\nwait 5\n";
    }
  }
  if (policy != Policy::upgrader || p.FWFK.empty()) return s;
  s += "tap 符文\nwait 5\n";
  for (int guard = 0; !p.FWFK.empty() && guard < 200; ++guard) {
    game::FWk1::zzb rune = p.FWFK.front();
    auto board = sockets(p);
    int free = -1;
    for (int i = 0; i < 10 && free < 0; ++i)
      if (!board[i]->安装) free = i;
    int swap = -1;  // the socket whose rune this one would best replace
    if (free < 0 && rune.LV <= p.lv) {
      double best = worth(p);
      for (int i = 0; i < 10; ++i) {
        game::zb trial = p;
        *sockets(trial)[i] = rune;
        sockets(trial)[i]->安装 = true;
        if (worth(trial) > best) best = worth(trial), swap = i;
      }
    }
    if (free < 0 && swap >= 0) {  // take the weakest out first: installing then fills its socket
      s += "tap socket" + std::to_string(swap + 1) + "\nwait text 取出\ntap 取出\nwait 5\n";
      game::FWk1::zzb out = *board[swap];
      out.安装 = false;
      p.FWFK.push_back(out);
      board[swap]->安装 = false;
      free = swap;
    }
    s += "tap cell0\n";
    p.FWFK.erase(p.FWFK.begin());
    if (free >= 0 && rune.LV <= p.lv) {
      game::zb trial = p;
      *sockets(trial)[free] = rune;
      sockets(trial)[free]->安装 = true;
      if (swap >= 0 || worth(trial) >= worth(p)) {
        s += "wait text 镶嵌\ntap 镶嵌\nwait 5\n";
        *board[free] = rune;
        board[free]->安装 = true;
        continue;
      }
    }
    s += "wait text 丢弃\ntap 丢弃\nwait 5\n";
  }
  return s;
}

// ---------------------------------------------------------------- one player

struct RunRecord {
  int player = 0, run = 0, day = 0;
  int stage = 0, levelBefore = 0, levelAfter = 0;
  bool won = false;
  bool timedOut = false;  // neither side won within the frame cap
  std::string clock;      // the stage clock at the end
  std::string hurtBy;     // what hurt the hero in the last ten seconds
  double lifeAtBoss = -1, lowestInFight = -1;  // as the boss came, and the lowest in its fight
  double life = 0, lifeMax = 0, bossCame = 0, bossFight = -1, aliveLate = 0;
  int kills = 0, gold = 0, stamina = 0, attack = 0;
  std::array<int, 6> levelUpsByMinute{};
  std::array<double, 7> damage{};
  double gearWorth = 0;
};

std::mutex outputLock;

class Player {
 public:
  Player(const Options& o, int index) : o_(o), index_(index) {
    dir_ = o.keep.empty() ? fs::temp_directory_path() / ("huoyan-progress-" + std::to_string(::getpid()) + "-" + std::to_string(index))
                          : fs::path(o.keep) / ("player" + std::to_string(index));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Player() {
    if (o_.keep.empty()) fs::remove_all(dir_);
  }

  std::vector<RunRecord> climb() {
    std::vector<RunRecord> runs;
    // The first launch: the consent screen, then the title.
    if (!launch("tap 进入游戏\nwait 10\ntap 我已阅读并同意\ntap 进入游戏\nwait scene chushi\n", false)) return runs;
    for (int r = 1; r <= o_.runs; ++r) {
      auto p = profile();
      if (!p) break;
      if (p->体力 <= 0) rest();
      clock_.keepAwake();
      if (o_.policy == Policy::upgrader && p->金币 >= 10) {
        std::string shop = "tap 商店\nwait 5\n";
        for (int k = 0; k < p->金币 / 10; ++k)
          shop += std::string("tap ") + (chests_++ % 2 == 0 ? "开启装备宝箱" : "开启符文宝箱") + "\nwait 90\ntap 关闭\nwait 5\n";
        if (!launch(kToStart + shop, false)) break;
        p = profile();
        if (!p) break;
      }
      // The next stage after the best one won, once the level opens it; else, and once after every defeat
      // there, the best one won again, for its gold, its item and its experience (a stage lower still if
      // that one was lost too).
      int stage = std::min(best_ + 1, std::min(p->lv + 1, kLastSelectable));
      if (lostFrontier_ && best_ > 0) stage = std::max(1, std::min(best_ - farmDepth_, stage));
      if (!o_.snapshots.empty() && stage % 5 == 0 && stage > snapped_) {
        snapped_ = stage;
        const fs::path to = fs::path(o_.snapshots) / ("player" + std::to_string(index_) + "-stage" + std::to_string(stage));
        fs::remove_all(to);
        fs::create_directories(to);
        fs::copy(dir_, to, fs::copy_options::recursive);
      }
      auto played = play(*p, stage, r);
      if (!played) break;
      RunRecord& rec = *played;
      // The run took its clock time, the panels a minute more.
      clock_.minutes += long((rec.bossCame + std::max(0.0, rec.bossFight) + 60) / 60) + 1;
      if (rec.stage > best_) {  // an attempt at the frontier
        lostFrontier_ = !rec.won;
        farmDepth_ = 0;
        if (rec.won) best_ = rec.stage;
      } else if (lostFrontier_) {  // a farming run: lost, the next goes lower; won, the frontier again
        if (rec.won) lostFrontier_ = false;
        else farmDepth_ = std::min(farmDepth_ + 1, best_ - 1);
      }
      runs.push_back(rec);
      print(rec);
      if (rec.won && rec.stage >= std::min(o_.until, kLastSelectable)) break;  // the last stage the selector offers
    }
    return runs;
  }

  // One run of stage from profile p (as saved): the bag put in order, the stage chosen, the bot in battle.
  std::optional<RunRecord> play(const game::zb& p, int stage, int runNumber) {
    const int offered = p.lv + 1;  // where the stage selector starts (its arrows keep within 1..48)
    std::string select;
    for (int k = offered; k > stage; --k) select += "tap 上一关\nwait 10\n";
    select += "wait text 第 " + std::to_string(stage) + " 关\n";
    RunRecord rec;
    rec.player = index_;
    rec.run = runNumber;
    rec.day = clock_.day() + 1;
    rec.levelBefore = p.lv;
    const std::string script = kToStart + planEquipment(p, o_.policy) + "tap 战斗\nwait 5\n" + select +
                               "tap 开始战斗\nwait scene stage" + std::to_string(stage) + "\n";
    Ran ran;
    if (!launch(script, true, &ran)) return std::nullopt;
    rec.stage = std::atoi(field(ran.out, "run: ", "scene").c_str() + 5);
    rec.won = field(ran.out, "run: ", "result") == "victory";
    rec.timedOut = field(ran.out, "run: ", "result") == "running";
    rec.life = number(ran.out, "run: ", "life");
    rec.kills = int(number(ran.out, "run: ", "kills"));
    rec.clock = field(ran.out, "run: ", "clock");
    rec.hurtBy = field(ran.out, "tally: ", "hurt_by");
    rec.lifeAtBoss = number(ran.out, "tally: ", "life_at_boss");
    rec.lowestInFight = number(ran.out, "tally: ", "lowest_in_fight");
    rec.lifeMax = number(ran.out, "tally: ", "life_max");
    rec.bossCame = number(ran.out, "tally: ", "boss_came");
    rec.bossFight = number(ran.out, "tally: ", "boss_fight");
    rec.aliveLate = number(ran.out, "tally: ", "alive_late");
    std::istringstream ups(field(ran.out, "tally: ", "level_ups_by_minute"));
    std::string part;
    for (int i = 0; i < 6 && std::getline(ups, part, ','); ++i) rec.levelUpsByMinute[i] = std::atoi(part.c_str());
    std::istringstream dmg(field(ran.out, "tally: ", "damage"));
    for (int i = 0; i < 7 && std::getline(dmg, part, ','); ++i) rec.damage[i] = std::atof(part.substr(part.find(':') + 1).c_str());
    auto after = profile();
    if (!after) return std::nullopt;
    rec.levelAfter = after->lv;
    rec.gold = after->金币;
    rec.stamina = after->体力;
    rec.attack = game::heroTotals(*after).攻击;
    rec.gearWorth = worth(*after);
    return rec;
  }

  void print(const RunRecord& r) const {
    if (o_.quiet) return;
    std::lock_guard<std::mutex> l(outputLock);
    std::printf("player=%d run=%d day=%d stage=%d level=%d->%d result=%s clock=%s life=%.0f/%.0f at_boss=%.0f lowest=%.0f boss_fight=%.1f kills=%d "
                "alive_late=%.0f attack=%d worth=%.0f gold=%d stamina=%d hurt_by=%s\n",
                r.player, r.run, r.day, r.stage, r.levelBefore, r.levelAfter, r.won ? "victory" : r.timedOut ? "timeout" : "defeat", r.clock.c_str(), r.life, r.lifeMax, r.lifeAtBoss, r.lowestInFight,
                r.bossFight, r.kills, r.aliveLate, r.attack, r.gearWorth, r.gold, r.stamina, r.hurtBy.c_str());
    std::fflush(stdout);
  }
  // A trial run: stage from a fresh copy of the folder `from`, with this seed.
  std::optional<RunRecord> trial(const std::string& from, int stage, int runNumber) {
    fs::remove_all(dir_);
    fs::copy(from, dir_, fs::copy_options::recursive);
    launches_ = runNumber;
    clock_.minutes = 400L * 24 * 60 + 8 * 60;  // a morning long after the folder was saved: full stamina
    auto p = profile();
    if (!p) return std::nullopt;
    return play(*p, stage, runNumber);
  }

 private:
  // A battle has no clock of its own: a fight that neither side wins in 10 minutes of game time is given up
  // (a late one at the monster cap costs some minutes of the machine's time).
  static constexpr int kFrameCap = 60 * 60 * 10;
  static constexpr const char* kToStart = "wait scene chushi\ntap 开始游戏\nwait scene star\nwait 5\n";

  // No stamina left: the player comes back three hours later, or the next morning.
  void rest() {
    clock_.minutes = (clock_.minutes / 60 + 3) * 60;
    clock_.keepAwake();
  }

  bool launch(const std::string& script, bool battle, Ran* out = nullptr) {
    const fs::path file = dir_ / "script.txt";
    std::ofstream(file) << script;
    const unsigned seed = o_.seed * 100003u + unsigned(index_) * 7919u + unsigned(++launches_);
    std::string cmd = "'" + o_.game + "' --headless --data-dir '" + dir_.string() + "' --seed " + std::to_string(seed) +
                      " --now " + clock_.text() + " --script '" + file.string() + "'" + (battle ? " --autoplay --tally --frames " + std::to_string(kFrameCap) : "") + " 2>&1";
    Ran r = shell(cmd);
    if (r.status != 0 || (battle && r.out.find("run: scene=stage") == std::string::npos)) {
      std::lock_guard<std::mutex> l(outputLock);
      std::fprintf(stderr, "player %d: the game stopped with status %d:\n%s\n--- script ---\n%s\n", index_, r.status,
                   r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0).c_str(), script.c_str());
      return false;
    }
    if (out) *out = std::move(r);
    return true;
  }

  std::optional<game::zb> profile() {
    const std::string file = dir_.string() + game::savefile::kFile;
    const bool fresh = !fs::exists(file);  // nothing saved yet: the new player's profile
    auto read = eng::io::readFile(file, game::savefile::kMaxFileBytes);
    if (!fresh && read.status != eng::io::ReadStatus::ok) {
      std::fprintf(stderr, "player %d: the save file in %s cannot be read\n", index_, dir_.c_str());
      return std::nullopt;
    }
    // One world reads every player's file, one player at a time: the engine's objects belong to one thread.
    static std::mutex worldLock;
    std::lock_guard<std::mutex> l(worldLock);
    static eng::World& w = *[] {
      auto* world = new eng::World();
      world->log().setEcho(false);
      content::registerAll(*world);
      return world;
    }();
    game::zb p = *w.assets().load<game::zb>(game::records::kProfile);
    if (fresh) return p;
    game::SaveRefs refs(w);
    auto r = game::savefile::decodeOver(read.bytes, p, refs);
    if (!r.ok) {
      std::fprintf(stderr, "player %d: the save file does not load: %s\n", index_, r.error.c_str());
      return std::nullopt;
    }
    return p;
  }



  const Options& o_;
  int index_;
  fs::path dir_;
  Clock clock_;
  static constexpr int kLastSelectable = 48;  // the selector's last stage
  int best_ = 0;          // the highest stage won
  bool lostFrontier_ = false;
  int farmDepth_ = 0;     // how far below the best stage the next farming run goes
  int snapped_ = 0;
  int launches_ = 0;
  int chests_ = 0;
};

// ---------------------------------------------------------------- the summary

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void summarise(const Options& o, const std::vector<std::vector<RunRecord>>& players) {
  static const char* kPolicy[] = {"upgrader", "drops", "bare"};
  std::printf("summary: policy=%s players=%zu%s\n", kPolicy[int(o.policy)], players.size(),
              o.from.empty() ? "" : (" trial of stage " + std::to_string(o.stage) + " from " + o.from).c_str());
  // Runs until a stage is first played, each player; and the first wall (5 defeats in a row at one stage).
  for (std::size_t p = 0; p < players.size() && o.from.empty(); ++p) {
    const auto& runs = players[p];
    std::string reach;
    for (int k : {5, 10, 20, 30, 40, 50}) {
      int at = -1;
      for (const auto& r : runs)
        if (r.stage >= k) {
          at = r.run;
          break;
        }
      reach += " " + std::to_string(k) + ":" + (at < 0 ? std::string("-") : std::to_string(at));
    }
    // Defeats at one stage in a row count across the farming runs played at lower stages between them.
    int wall = -1, wallRun = -1, best = 0;
    std::map<int, int> streak;
    for (const auto& r : runs) {
      if (r.won) best = std::max(best, r.stage);
      streak[r.stage] = r.won ? 0 : streak[r.stage] + 1;
      if (streak[r.stage] >= 5 && wall < 0) wall = r.stage, wallRun = r.run;
    }
    const auto& last = runs.empty() ? RunRecord{} : runs.back();
    std::printf("player %zu: runs=%zu days=%d runs_to_stage%s first_wall=%s best_won=%d level=%d last_stage=%d\n", p + 1,
                runs.size(), last.day, reach.c_str(),
                wall < 0 ? "none" : ("stage" + std::to_string(wall) + "@run" + std::to_string(wallRun)).c_str(), best,
                last.levelAfter, last.stage);
  }
  // Bands of ten stages over every player's runs.
  std::map<int, std::vector<const RunRecord*>> band;
  for (const auto& runs : players)
    for (const auto& r : runs) band[(r.stage - 1) / 10].push_back(&r);
  for (auto& [b, rs] : band) {
    int wins = 0, timeouts = 0;
    std::vector<double> fight, life, alive, early, late;
    std::array<double, 7> dmg{};
    for (const auto* r : rs) {
      wins += r->won;
      timeouts += r->timedOut;
      if (r->won && r->bossFight >= 0) fight.push_back(r->bossFight);
      if (r->won && r->lifeMax > 0) life.push_back(100.0 * r->life / r->lifeMax);
      alive.push_back(r->aliveLate);
      early.push_back(r->levelUpsByMinute[0]);
      late.push_back((r->levelUpsByMinute[2] + r->levelUpsByMinute[3] + r->levelUpsByMinute[4]) / 3.0);
      for (int i = 0; i < 7; ++i) dmg[i] += r->damage[i] / double(rs.size());
    }
    double meanEarly = 0, meanLate = 0;
    for (double v : early) meanEarly += v / double(early.size());
    for (double v : late) meanLate += v / double(late.size());
    std::printf("stages %2d-%2d: runs=%zu wins=%d (%.0f%%) timeouts=%d boss_fight_median=%.1fs life_left_median=%.0f%% alive_late_median=%.0f "
                "level_ups_minute1=%.1f level_ups_per_minute_3to5=%.2f damage%%=flame:%.0f,darts:%.0f,missile:%.0f,wheel:%.0f,"
                "halo:%.0f,poison:%.0f,stone:%.0f\n",
                b * 10 + 1, b * 10 + 10, rs.size(), wins, 100.0 * wins / double(rs.size()), timeouts, median(fight), median(life),
                median(alive), meanEarly, meanLate, dmg[0], dmg[1], dmg[2], dmg[3], dmg[4], dmg[5], dmg[6]);
  }
  // Boss fights at the stages that mark the climb.
  std::vector<int> marks = {1, 5, 10, 15, 20, 25, 30, 40, 50};
  if (!o.from.empty()) marks = {o.stage};
  for (int k : marks) {
    std::vector<double> fight, life;
    int played = 0, wins = 0;
    for (const auto& runs : players)
      for (const auto& r : runs)
        if (r.stage == k) {
          ++played;
          wins += r.won;
          if (r.won && r.bossFight >= 0) fight.push_back(r.bossFight);
          if (r.won && r.lifeMax > 0) life.push_back(100.0 * r.life / r.lifeMax);
        }
    if (played)
      std::printf("stage %d: runs=%d wins=%d boss_fight_median=%.1fs life_left_median=%.0f%%\n", k, played, wins, median(fight),
                  median(life));
  }
}

int usage(const char* why) {
  std::fprintf(stderr,
               "huoyan-progress: %s\nusage: huoyan-progress [--policy upgrader|drops|bare] [--players N] [--runs N] [--seed N]\n"
               "                       [--until STAGE] [--game PATH] [--keep DIR] [--snapshots DIR] [--quiet]\n"
               "       huoyan-progress --from DATA_DIR --stage N [--runs N] [--players N] [--policy P] ...\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.game = (fs::read_symlink("/proc/self/exe").parent_path() / "huoyan").string();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has = i + 1 < argc;
    auto count = [&](int& out) {
      if (!has) return false;
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      if (*end || v <= 0 || v > 100000) return false;
      out = int(v);
      return true;
    };
    if (a == "--policy" && has) {
      const std::string v = argv[++i];
      if (v == "upgrader") o.policy = Policy::upgrader;
      else if (v == "drops") o.policy = Policy::drops;
      else if (v == "bare") o.policy = Policy::bare;
      else return usage(("no policy \"" + v + "\"").c_str());
    } else if (a == "--players") {
      if (!count(o.players)) return usage("--players wants a whole number above 0");
    } else if (a == "--runs") {
      if (!count(o.runs)) return usage("--runs wants a whole number above 0");
    } else if (a == "--until") {
      if (!count(o.until)) return usage("--until wants a stage number");
    } else if (a == "--seed") {
      int s = 0;
      if (!count(s)) return usage("--seed wants a whole number above 0");
      o.seed = unsigned(s);
    } else if (a == "--game" && has) {
      o.game = argv[++i];
    } else if (a == "--snapshots" && has) {
      o.snapshots = argv[++i];
    } else if (a == "--from" && has) {
      o.from = argv[++i];
    } else if (a == "--stage") {
      if (!count(o.stage) || o.stage > 48) return usage("--stage wants a stage from 1 to 48");
    } else if (a == "--keep" && has) {
      o.keep = argv[++i];
    } else if (a == "--quiet") {
      o.quiet = true;
    } else {
      return usage(("unknown option \"" + a + "\"").c_str());
    }
  }
  if (!fs::exists(o.game)) return usage(("the game is not at " + o.game + " (--game PATH)").c_str());
  if (!o.from.empty() && (o.stage <= 0 || !fs::exists(fs::path(o.from) / "gamesave")))
    return usage("--from wants a data folder with a save file, and --stage the stage to play");
  std::vector<std::vector<RunRecord>> results(std::size_t(o.players));
  std::vector<std::thread> threads;
  for (int p = 0; p < o.players; ++p)
    threads.emplace_back([&o, &results, p] {
      Player player(o, p + 1);
      if (o.from.empty()) {
        results[std::size_t(p)] = player.climb();
        return;
      }
      // A trial: the runs are shared out among the players, each from a fresh copy of the folder.
      for (int r = p + 1; r <= o.runs; r += o.players) {
        auto rec = player.trial(o.from, o.stage, r);
        if (!rec) break;
        player.print(*rec);
        results[std::size_t(p)].push_back(*rec);
      }
    });
  for (auto& t : threads) t.join();
  summarise(o, results);
  for (const auto& r : results)
    if (r.empty()) return 1;
  return 0;
}
