// Stamina refills on calendar fields: a new date fills it to exactly 10, a new hour of the same date adds
// the hour difference, minutes count for nothing, and it is capped at 10 in the same frame.
#include "engine/core/clock.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/shown_text.h"
#include "game/data/zb.h"
#include "game/meta/stamina/getTime.h"
#include "game/meta/stamina/tili.h"
#include "support/fixture.h"

namespace {

struct Stamp {
  int year, month, day, hour;
};

class StaminaTest : public test::WorldTest {
 protected:
  // A screen with the clock and both labels over the test's own profile.
  void build() {
    scene("stamina", [this](eng::World& w) {
      auto& gold = w.create("gold");
      gold.add<eng::ui::Element>();
      gold.add<eng::ui::Text>();
      auto& clock = w.create("clock").add<game::getTime>();
      clock.zb = &profile;
      clock.obj = gold;
      auto& label = w.create("stamina");
      label.add<eng::ui::Element>();
      label.add<eng::ui::Text>();
      label.add<game::tili>().zb = &profile;
    });
  }
  void at(eng::LocalDateTime t) { world.setClock(std::make_unique<eng::FixedClock>(t)); }
  void stamp(Stamp s) {
    profile.syear = s.year;
    profile.smonth = s.month;
    profile.sday = s.day;
    profile.shour = s.hour;
  }
  game::zb profile;
};

struct Refill {
  const char* what;
  Stamp stamp;
  eng::LocalDateTime now;
  int before, after;
  Stamp stampAfter;
};

TEST_F(StaminaTest, RefillTable) {
  const Refill cases[] = {
      {"three hours later", {2024, 5, 1, 14}, {2024, 5, 1, 17, 5}, 4, 7, {2024, 5, 1, 17}},
      {"over the cap in the same frame", {2024, 5, 1, 14}, {2024, 5, 1, 17, 5}, 9, 10, {2024, 5, 1, 17}},
      {"past midnight is a new day", {2024, 5, 1, 23}, {2024, 5, 2, 0, 1}, 2, 10, {2024, 5, 2, 0}},
      {"a new month", {2024, 5, 31, 10}, {2024, 6, 1, 10, 0}, 3, 10, {2024, 6, 1, 10}},
      {"a new year with the same day and month", {2023, 5, 1, 10}, {2024, 5, 1, 10, 0}, 1, 10, {2024, 5, 1, 10}},
      {"a new day resets what was above 10", {2024, 5, 1, 10}, {2024, 5, 2, 10, 0}, 15, 10, {2024, 5, 2, 10}},
      {"the clock set back an hour", {2024, 5, 1, 15}, {2024, 5, 1, 14, 0}, 5, 4, {2024, 5, 1, 14}},
      {"set back below zero", {2024, 5, 1, 20}, {2024, 5, 1, 14, 0}, 2, -4, {2024, 5, 1, 14}},
      {"10:59 to 11:00 is an hour", {2024, 5, 1, 10}, {2024, 5, 1, 11, 0}, 5, 6, {2024, 5, 1, 11}},
      {"10:00 to 10:59 is none", {2024, 5, 1, 10}, {2024, 5, 1, 10, 59}, 5, 5, {2024, 5, 1, 10}},
      {"a stamp with no real date", {0, 0, 0, 0}, {2024, 5, 1, 9, 30}, 0, 10, {2024, 5, 1, 9}},
      {"stamina 15 shows 10 from the next frame", {2024, 5, 1, 9}, {2024, 5, 1, 9, 30}, 15, 10, {2024, 5, 1, 9}},
  };
  for (const Refill& c : cases) {
    SCOPED_TRACE(c.what);
    profile = game::zb{};
    stamp(c.stamp);
    profile.体力 = c.before;
    at(c.now);
    build();
    frames(1);
    EXPECT_EQ(profile.体力, c.after);
    EXPECT_EQ(profile.syear, c.stampAfter.year);
    EXPECT_EQ(profile.smonth, c.stampAfter.month);
    EXPECT_EQ(profile.sday, c.stampAfter.day);
    EXPECT_EQ(profile.shour, c.stampAfter.hour);
    EXPECT_EQ(profile.hour, c.now.hour);
    EXPECT_EQ(profile.minute, c.now.minute);
    EXPECT_EQ(game::getShownText(world.find("stamina")), std::to_string(c.after));
    // The refill has caught up: more frames at the same time change nothing.
    frames(3);
    EXPECT_EQ(profile.体力, c.after);
  }
}

// The stage start's stamp takes the current hour, so the next frame finds no hour difference.
TEST_F(StaminaTest, AStampTakenNowAddsNothing) {
  at({2024, 5, 1, 17, 40});
  stamp({2024, 5, 1, 17});
  profile.体力 = 3;
  build();
  frames(1);
  profile.体力 -= 1;  // a stage start spends a point and stamps
  world.find("clock")->get<game::getTime>()->Tili();
  frames(5);
  EXPECT_EQ(profile.体力, 2);
}

TEST_F(StaminaTest, TheLabelsFollowTheirFields) {
  at({2024, 5, 1, 17, 40});
  stamp({2024, 5, 1, 17});
  profile.体力 = 6;
  profile.金币 = 30;
  build();
  frames(1);
  EXPECT_EQ(game::getShownText(world.find("gold")), "30");
  EXPECT_EQ(game::getShownText(world.find("stamina")), "6");
  profile.金币 = 55;
  profile.体力 = 2;
  frames(1);
  EXPECT_EQ(game::getShownText(world.find("gold")), "55");
  EXPECT_EQ(game::getShownText(world.find("stamina")), "2");
}

}  // namespace
