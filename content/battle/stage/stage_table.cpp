#include "content/battle/stage/stage_table.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/battle/boss/boss_content.h"
#include "content/battle/boss/boss_tuning.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "content/battle/run_end/run_end_content.h"
#include "content/battle/tuning.h"
#include "game/battle/boss/boss.h"

namespace content {
namespace {

// A boss's life in expected hits: fewer in the first stages, where a run's weapons are few and weak by
// the time it comes.
float bossHits(int n) { return std::min(110.0f, 55.0f + 11.0f * float(n - 1)); }

// Every stage brings at most one new kind of danger; the others return in later stages together, in turns.
struct Threat {
  int firstStage;
  StageHazard hazard;
};
constexpr Threat kThreats[] = {
    {2, {tuning::elite.path, 2, 14.0f}},     // a charger now and then, from the second stage on
    {3, {tuning::spitter.path, 1, 7.0f}},
    {6, {tuning::shield.path, 1, 8.0f}},
    {9, {tuning::orb.path, 1, 8.0f}},
    {12, {tuning::head.path, 2, 9.0f}},
    {16, {tuning::kWhirlwind, 1, 12.0f}},
    {20, {tuning::kVent, 2, 9.0f}},
};

constexpr int kThreatCount = int(std::size(kThreats));
constexpr int kThreatSlots = int(std::tuple_size_v<decltype(StageRow::hazards)>);
// The newest threat comes in each of its first five stages; the older ones take the other slots in turns.
constexpr int kFreshStages = 5;

// Which threats stage n brings, as indexes into kThreats: every one it knows while they fit; past that the
// newest while it is fresh, and the rest a run of the older ones that moves on by the slots it fills each
// stage, so that no known threat misses two stages in a row and neighbouring stages differ.
std::vector<int> threatsOf(int n) {
  std::vector<int> known;
  for (int i = 0; i < kThreatCount; ++i)
    if (kThreats[i].firstStage <= n) known.push_back(i);
  if (int(known.size()) <= kThreatSlots) return known;
  std::vector<int> out;
  if (n - kThreats[known.back()].firstStage < kFreshStages) {
    out.push_back(known.back());
    known.pop_back();
  }
  const int slots = kThreatSlots - int(out.size());
  const int m = int(known.size());
  const int start = n * slots % m;
  for (int j = 0; j < slots; ++j) out.push_back(known[(start + j) % m]);
  return out;
}

// The boss kinds take turns: brute, dasher, caster; stage 15 is the dasher that heals. A corridor leaves
// no room to step aside from a charge, so the corridor stages (every fifth) bring the brute, whose slams
// and rings are dodged by walking along the corridor; stage 15 keeps its healing dasher.
const char* bossOf(int n) {
  if (n == 15) return boss_paths::kBoss15;
  if (n % 5 == 0) return boss_paths::kBrute;
  switch ((n - 1) % 3) {
    case 0: return boss_paths::kBrute;
    case 1: return boss_paths::kDasher;
    default: return boss_paths::kCaster;
  }
}

// The life a boss kind starts a fight with before the stage scales it (the brute's start multiplies its
// scene value).
float bossBaseLife(const char* path) {
  if (std::string_view(path) == boss_paths::kBrute) return tuning::bruteBoss.life * game::boss::kLifeFactor;
  if (std::string_view(path) == boss_paths::kCaster) return tuning::casterBoss.life;
  return tuning::dasherBoss.life;
}

}  // namespace

// The damage of one hit from a player who upgrades after every run, at the stage it reaches on that
// schedule: a weapon's own damage with the run's upgrades (about 8) plus the attack total of its level,
// items and runes (measured with huoyan-progress: about 50 at stage 5, 100 at 10, 290 at 20, 500 at 30).
float expectedHit(int n) {
  const float k = float(std::clamp(n, 1, kStageCount) - 1);
  return 8.0f + 11.0f * k + 0.22f * k * k;
}

namespace {

// Stage 1 as it was; from stage 2 the crowd a run opens with is this much softer than the schedule.
float opening(int n) { return n <= 1 ? 1.0f : 0.6f; }

// How much tougher than that schedule a stage's monsters are: a player who keeps upgrading meets the
// first wall in the thirties; one who equips nothing falls behind the schedule by stage 10, because a level
// alone brings only 4 attack.
float pressure(int n) { return 1.0f + 0.15f * float(std::max(0, n - 8)); }

// Each ground has its own crowd: which base monsters come more often (a factor on each one's interval:
// slime, bat, skeleton, caster), how fast they walk, and which two kinds swell into the horde late in the
// run.
struct Crowd {
  std::array<float, 4> mix;
  float speed;
  const char* waves[2];
};
constexpr Crowd kCrowds[] = {
    {{0.9f, 0.9f, 1.3f, 1.3f}, 1.0f, {tuning::bat.path, tuning::slime.path}},        // meadow: bats and slimes
    {{1.4f, 1.1f, 0.7f, 1.1f}, 0.95f, {tuning::skeleton.path, tuning::bat.path}},    // crypt: the dead march
    {{1.1f, 1.4f, 0.9f, 0.6f}, 1.05f, {tuning::skeleton.path, tuning::caster.path}}, // lava: casters behind
    {{1.2f, 0.7f, 1.2f, 1.3f}, 1.15f, {tuning::bat.path, tuning::slime.path}},       // ice: fast swarms
};

StageRow makeRow(int n) {
  StageRow r;
  r.number = n;
  const int group = (n - 1) / 5;
  r.ground = static_cast<Ground>(group % 4);
  r.narrow = n % 5 == 0;
  const float k = float(n - 1) / float(kStageCount - 1);
  r.pace = 1.0f - 0.58f * k;  // the base interval goes from 0.6 s toward 0.25 s
  // Monster life follows the expected hit, so a stage takes about as many hits as the one before for a
  // player on schedule; their touches grow with the hero's life and armour.
  r.strength = opening(n) * expectedHit(n) / expectedHit(1) * pressure(n);
  r.bite = 1.0f + 0.3f * float(n - 1) + 0.016f * float(n - 1) * float(n - 1);
  // The crowd of the stage's ground. From stage 4 the horde swells from clock minute 3 (a kind that
  // drops gems, so the late level-ups keep coming), from stage 10 from minute 4 with the other kind too,
  // and from stage 20 twice as thick: the end of a run is its hardest part.
  const Crowd& crowd = kCrowds[int(r.ground)];
  r.mix = crowd.mix;
  r.speed = crowd.speed;
  const float wave = std::max(0.2f, 0.5f - 0.01f * float(n - 4));
  if (n >= 4) r.waves[0] = StageHazard{crowd.waves[0], 3, wave};
  if (n >= 10) r.waves[1] = StageHazard{crowd.waves[1], 4, wave};
  if (n >= 20) r.waves[2] = StageHazard{crowd.waves[0], 4, wave};
  // The run opens gently (a hero with one weapon against the stage's crowd) and the horde that ends it is
  // twice as tough and bites half as hard again.
  r.hordeStrength = 2.0f;
  r.hordeBite = 1.5f;
  r.boss = bossOf(n);
  // A corridor leaves little room to step aside: there the boss's attacks hit at 60 % (the healing dasher's
  // charge and bursts, which fill the corridor, at 35 %) and its body at a third of that.
  r.bossTouch = r.narrow ? 0.35f : 1.0f;
  const float corridorBite = n == 15 ? 0.35f : 0.6f;
  // A boss takes at most one hit every 0.15 s and in play one to three a second: its life is 55 to 110
  // expected hits, a fight of 20 to 60 s on schedule.
  r.bossLife = bossHits(n) * expectedHit(n) / bossBaseLife(r.boss);
  // The threats and the boss hit hard already: they grow slower than the crowd's touches.
  r.threatBite = 1.0f + 0.2f * float(n - 1) + 0.006f * float(n - 1) * float(n - 1);
  r.bossBite = r.threatBite * (r.narrow ? corridorBite : 1.0f);
  // The level table's first thresholds are tuned against the victory: about one win for the first level.
  // A defeat pays little, so losing alone never carries a player far past the stages it has beaten.
  r.JYmin = 15 + 5 * n;
  r.JYmax = 80 + 20 * n;
  // Up to four of the threats this stage knows; each one a minute earlier and a little more often for every
  // ten stages since it first came.
  int slot = 0;
  for (int i : threatsOf(n)) {
    const Threat& t = kThreats[i];
    int age = (n - t.firstStage) / 10;
    StageHazard h = t.hazard;
    h.fromMinute = std::max(0, h.fromMinute - age);
    h.interval = h.interval * std::max(0.5f, 1.0f - 0.15f * float(age));
    r.hazards[slot++] = h;
  }
  return r;
}

struct Table {
  std::array<StageRow, kStageCount> rows;
  std::array<std::string, kStageCount> names;
  Table() {
    for (int n = 1; n <= kStageCount; ++n) {
      rows[n - 1] = makeRow(n);
      names[n - 1] = "stage" + std::to_string(n);
    }
  }
};

const Table& table() {
  static const Table t;
  return t;
}

}  // namespace

const StageRow& stageRow(int n) { return table().rows[std::clamp(n, 1, kStageCount) - 1]; }
const char* stageSceneName(int n) { return table().names[std::clamp(n, 1, kStageCount) - 1].c_str(); }

RunEndPay runEndPay(int stage) {
  const StageRow& r = stageRow(stage);
  return RunEndPay{r.JYmin, r.JYmax};
}

}  // namespace content
