/*
 * Checks app::parseOptions on command lines given as lists of words, with no game started. The
 * result holds an error text and the options: an empty error means the line was accepted, so the
 * tests look at the error first where they go on to read several values. One table at the end
 * gathers the refused lines, each paired with a piece of the message it must give.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(Options, GoodCommandLines) {
  auto r = app::parseOptions({"--headless", "--frames", "600", "--seed", "3", "--scene", "stage1", "--data-dir", "/tmp/x"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600u);
  EXPECT_EQ(r.options.seed, 3u);
  EXPECT_EQ(r.options.scene, "stage1");
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_TRUE(app::parseOptions({"--help"}).options.help);
  // No arguments at all is a valid command line, so the game can be started bare.
  EXPECT_EQ(app::parseOptions({}).error, "");
}

// The ending is accepted in capitals, and the path comes back as typed: out/Shot.PNG keeps its
// case.
TEST(Options, ScreenshotAndSoftwareRenderer) {
  auto r = app::parseOptions({"--screenshot", "out/Shot.PNG", "--frames", "30", "--software", "--headless"});
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.options.noVsync);
  EXPECT_TRUE(app::parseOptions({"--no-vsync"}).options.noVsync);
  EXPECT_EQ(r.options.screenshot, "out/Shot.PNG");
  EXPECT_EQ(r.options.frames, 30u);
  EXPECT_TRUE(r.options.software);
  // Without the option the screenshot stays an empty optional, not an empty path.
  EXPECT_FALSE(app::parseOptions({}).options.screenshot.has_value());
}

// 29 February 2024 is a leap day and 23:59 the last minute of a day, so both must pass; the table
// of refusals below holds 2023-02-29 and 24:00.
TEST(Options, ScriptAndFixedClock) {
  auto r = app::parseOptions({"--script", "play.txt", "--now", "2024-02-29T23:59"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.script, "play.txt");
  // Stops the test here if no time was parsed, since the lines below dereference the optional.
  ASSERT_TRUE(r.options.now.has_value());
  EXPECT_EQ(r.options.now->year, 2024);
  EXPECT_EQ(r.options.now->month, 2);
  EXPECT_EQ(r.options.now->day, 29);
  EXPECT_EQ(r.options.now->hour, 23);
  EXPECT_EQ(r.options.now->minute, 59);
}

TEST(Options, RecordAndReplay) {
  auto r = app::parseOptions({"--record", "run.log", "--autoplay", "--seed", "4", "--headless"});
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.record, "run.log");
  // A replay still takes a frame count and a screenshot, though it refuses the seed and autoplay
  // that a recording accepts.
  r = app::parseOptions({"--replay", "run.log", "--headless", "--frames", "600", "--screenshot", "a.png"});
  EXPECT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.replay, "run.log");
}

TEST(Options, BadCommandLinesSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* fragment;
  };
  // A fragment is matched anywhere in the message, so the wording round it may change freely.
  // Numbers must be whole words of digits: 5x fails although it starts with 5. A bare .png has an
  // ending but no name.
  const Case cases[] = {
      {{"--bogus"}, "unknown option"},      {{"--frames"}, "--frames needs"},
      {{"--frames", "ten"}, "whole number"}, {{"--frames", "-5"}, "whole number"},
      {{"--frames", "5x"}, "whole number"},  {{"--seed", "1.5"}, "--seed"},
      {{"--scene"}, "--scene needs"},        {{"--data-dir"}, "--data-dir needs"},
      {{"stray"}, "unknown option"},
      {{"--screenshot"}, "--screenshot needs"},
      {{"--screenshot", "shot.jpg"}, "PNG files only"},
      {{"--screenshot", ".png"}, "PNG files only"},
      {{"--screenshot", "a.png", "--frames", "0"}, "at least one frame"},
      {{"--script"}, "--script needs"},
      {{"--now"}, "--now needs"},
      {{"--now", "2024-05-01 14:20"}, "YYYY-MM-DDTHH:MM"},
      {{"--now", "2024-02-30T10:00"}, "real date"},
      {{"--now", "2023-02-29T10:00"}, "real date"},
      {{"--now", "2024-05-01T24:00"}, "real date"},
      {{"--now", "2024-05-01T10:60"}, "real date"},
      {{"--now", "2024-5-01T10:00"}, "real date"},
      {{"--record"}, "--record needs"},
      {{"--replay"}, "--replay needs"},
      {{"--record", "a.log", "--replay", "b.log"}, "cannot be given together"},
      {{"--record", "a.log", "--debug"}, "leaves out the debug console"},
      {{"--replay", "a.log", "--debug"}, "leaves out the debug console"},
      {{"--replay", "a.log", "--autoplay"}, "--autoplay cannot be given with it"},
      {{"--replay", "a.log", "--script", "s.txt"}, "--script cannot be given with it"},
      {{"--replay", "a.log", "--seed", "3"}, "--seed cannot be given with it"},
      {{"--replay", "a.log", "--scene", "stage1"}, "--scene cannot be given with it"},
      {{"--replay", "a.log", "--now", "2024-05-01T10:00"}, "--now cannot be given with it"},
      {{"--replay", "a.log", "--data-dir", "d"}, "--data-dir cannot be given with it"},
  };
  for (auto& c : cases) {
    auto r = app::parseOptions(c.args);
    // An accepted line leaves the error empty, which contains no fragment, so it fails here too.
    // The first word labels the failure, so a row needs at least one argument.
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << " -> " << r.error;
  }
}

}  // namespace
