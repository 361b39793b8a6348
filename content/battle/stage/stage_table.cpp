#include "content/battle/stage/stage_table.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "content/battle/boss/boss_content.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "content/battle/run_end/run_end_content.h"

namespace content {
namespace {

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

// The boss kinds take turns: brute, dasher, caster; stage 15 is the dasher that heals.
const char* bossOf(int n) {
  if (n == 15) return boss_paths::kBoss15;
  switch ((n - 1) % 3) {
    case 0: return boss_paths::kBrute;
    case 1: return boss_paths::kDasher;
    default: return boss_paths::kCaster;
  }
}

StageRow makeRow(int n) {
  StageRow r;
  r.number = n;
  const int group = (n - 1) / 5;
  r.ground = static_cast<Ground>(group % 4);
  r.narrow = n % 5 == 0;
  const float k = float(n - 1) / float(kStageCount - 1);
  r.pace = 1.0f - 0.58f * k;  // the base interval goes from 0.6 s toward 0.25 s
  r.strength = 1.0f + 0.12f * float(n - 1);
  r.bite = 1.0f + 0.06f * float(n - 1);
  r.boss = bossOf(n);
  r.bossLife = 1.0f + 0.15f * float(n - 1);
  r.bossBite = r.bite;
  // The level table's first thresholds are tuned against these: about one win for the first level.
  r.JYmin = 10 + 10 * n;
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
