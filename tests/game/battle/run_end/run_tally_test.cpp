// The run tally: damage by weapon and by minute, and the recap of the hurts in the ten seconds before a
// moment, summed by source, the most first.
#include <string>

#include <gtest/gtest.h>

#include "game/battle/run_end/run_summary.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/run_end/skill_table.h"
#include "support/fixture.h"

namespace {

using game::HurtKind;
using game::RunTally;

class RunTallyTest : public test::WorldTest {
 protected:
  RunTally& tally = world.service<RunTally>();
};

TEST_F(RunTallyTest, DamageAddsUpByWeaponAndByMinuteFromTheRunsStart) {
  tally.startRun(100.0);
  tally.dealt(0, 5, 100.5);
  tally.dealt(3, 7, 159.9);   // still minute 1
  tally.dealt(0, 2, 160.0);   // minute 2 begins at 60 s
  tally.dealt(-1, 4, 161.0);  // no weapon: the total only
  EXPECT_EQ(tally.dealtBy(0), 7);
  EXPECT_EQ(tally.dealtBy(3), 7);
  EXPECT_EQ(tally.dealtBy(7), 0);
  EXPECT_EQ(tally.dealtTotal(), 18);
  EXPECT_EQ(tally.dealtInMinute(0), 12);
  EXPECT_EQ(tally.dealtInMinute(1), 6);
  EXPECT_EQ(tally.minutes(161.0), 2);
  // A run far longer than the chart counts its late damage in the last minute.
  tally.dealt(1, 9, 100.0 + 60.0 * 45);
  EXPECT_EQ(tally.dealtInMinute(RunTally::kMinutes - 1), 9);
  EXPECT_EQ(tally.minutes(100.0 + 60.0 * 45), RunTally::kMinutes);
  // A new stage starts from nothing.
  tally.startRun(5000.0);
  EXPECT_EQ(tally.dealtTotal(), 0);
  EXPECT_EQ(tally.dealtBy(0), 0);
  EXPECT_EQ(tally.kills(), 0);
  EXPECT_EQ(tally.minutes(5000.0), 1);
}

TEST_F(RunTallyTest, TheRecapSumsTheLastTenSecondsBySourceTheMostFirst) {
  static const char kSlime[] = "史莱姆";
  std::string sameWords = "史莱姆";  // the same name from elsewhere counts as the same source
  tally.startRun(0.0);
  tally.hurt("骷髅", HurtKind::monster, 50, 9.9);       // 10.1 s before: out of the window
  tally.hurt(kSlime, HurtKind::monster, 2, 10.0);       // exactly ten seconds before: out
  tally.hurt(kSlime, HurtKind::monster, 2, 10.01);
  tally.hurt(sameWords.c_str(), HurtKind::monster, 2, 12);
  tally.hurt("首领·重击", HurtKind::boss, 5, 15);
  tally.hurt("地火", HurtKind::hazard, 1, 19);
  tally.hurt(nullptr, HurtKind::monster, 3, 19.5);
  tally.hurt("地火", HurtKind::hazard, -2, 19.6);       // armour turned it into healing: not a hurt
  tally.hurt("地火", HurtKind::hazard, 0, 19.7);
  RunTally::Recap r{};
  int n = tally.recap(20.0, r);
  ASSERT_EQ(n, 4);
  struct Want {
    const char* name;
    HurtKind kind;
    float amount;
  };
  const Want want[] = {{"首领·重击", HurtKind::boss, 5}, {"史莱姆", HurtKind::monster, 4},
                       {"其他", HurtKind::monster, 3}, {"地火", HurtKind::hazard, 1}};
  for (int i = 0; i < n; ++i) {
    EXPECT_STREQ(game::sourceName(r[i].name), want[i].name) << i;
    EXPECT_EQ(r[i].kind, want[i].kind) << i;
    EXPECT_FLOAT_EQ(r[i].amount, want[i].amount) << i;
  }
}

TEST_F(RunTallyTest, TheRecapHoldsTheTenSecondsEvenAfterManyHurts) {
  tally.startRun(0.0);
  // Four hurts a second, the most the hero takes, for a minute: the ring keeps the last ten seconds whole.
  for (int i = 0; i < 240; ++i) tally.hurt(i % 2 ? "蝙蝠" : "骷髅", HurtKind::monster, 1, 0.25 * i);
  RunTally::Recap r{};
  const double now = 0.25 * 239;
  int n = tally.recap(now, r);
  ASSERT_EQ(n, 2);
  EXPECT_FLOAT_EQ(r[0].amount + r[1].amount, 40.0f);  // hurts at now - 9.75 ... now
}

TEST(RunFigures, ClockAndShareRead) {
  EXPECT_EQ(game::runClock(0), "0:00");
  EXPECT_EQ(game::runClock(65.9), "1:05");
  EXPECT_EQ(game::runClock(600), "10:00");
  EXPECT_EQ(game::damageFigure(1143, 1700), "1143 · 67%");
  EXPECT_EQ(game::damageFigure(0, 0), "0 · 0%");
  EXPECT_EQ(game::damageFigure(5, 5), "5 · 100%");
}

}  // namespace
