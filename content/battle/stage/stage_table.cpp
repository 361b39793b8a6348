#include "content/battle/stage/stage_table.h"

#include <algorithm>
#include <string>

#include "content/battle/boss/boss_content.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "content/battle/run_end/run_end_content.h"

namespace content {
namespace {

// Every stage brings at most one new kind of danger; the others return in later stages together.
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
  // The four most recent threats this stage knows; each one a minute earlier and a little more often for
  // every ten stages since it first came.
  int slot = 0;
  for (int i = int(std::size(kThreats)) - 1; i >= 0 && slot < 4; --i) {
    const Threat& t = kThreats[i];
    if (n < t.firstStage) continue;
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
