// The input log's text: what is written reads back exactly, and a log that is newer, damaged or asks
// for a file outside the data folder is refused with a reason.
#include "game/tools/input_log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::ui::InputEvent;
using eng::ui::Key;
using game::InputLog;
using game::InputLogWriter;

// A log of every kind of line, its text and what it should read back as.
std::string sampleLog() {
  // Builds the log that the tests read back and damage. Frame numbers never go down, and the
  // closing frame 10 lies after the last entry at 9; the reader refuses a log that breaks either
  // rule. Changing a line here means changing the matching checks and replacements below.
  InputLogWriter w;
  const eng::LocalDateTime start{2024, 5, 1, 14, 20, 0};
  // The length 11 is given because the bytes contain a zero, where a plain C string would end: 8
  // characters of JSON, the newline, the zero and 0xff. The second file is empty, so both extremes
  // of file content are covered.
  w.header(42, "stage1", start, {{"gamesave/inventory.txt", std::string("{\"a\":[]}\n\0\xff", 11)}, {"gamesave/consent.txt", ""}});
  w.dt(1, 1.0f / 60.0f);
  w.event(3, InputEvent::down({540.0f, 520.0f}));
  w.event(4, InputEvent::move({565.2518f, 639.26605f}));
  w.event(4, InputEvent::up({0.1f, 1e-7f}));
  w.event(5, InputEvent::cancel());
  w.event(5, InputEvent::scroll({10.5f, -3.0f}, {0.0f, -1.25f}));
  w.event(6, InputEvent::keyDown(Key::Escape));
  w.event(6, InputEvent::keyDown(Key::Digit3));
  w.event(6, InputEvent::keyDown(Key::None));
  // Holds a space, a percent sign, a newline and non-ASCII characters. The log is made of lines
  // with fields parted by spaces, so this text survives only if the writer encodes it and the
  // reader undoes that.
  w.event(7, InputEvent::typed("礼包 100%\ncode"));
  w.event(7, InputEvent::typed(""));  // nothing typed: no line
  w.focus(8, false);
  w.dt(8, 0.1f);
  w.clock(9, {2024, 5, 1, 15, 0, 7});
  w.focus(9, true);
  std::string why;
  EXPECT_TRUE(w.finish(10, "run: scene=stage1 seed=42 kills=3", &why)) << why;
  return w.text();
}

TEST(InputLog, WhatIsWrittenReadsBackExactly) {
  InputLog log;
  ASSERT_EQ(game::parseInputLog(sampleLog(), log), "");
  EXPECT_EQ(log.seed, 42u);
  EXPECT_EQ(log.scene, "stage1");
  EXPECT_EQ(log.clock, (eng::LocalDateTime{2024, 5, 1, 14, 20, 0}));
  ASSERT_EQ(log.files.size(), 2u);
  EXPECT_EQ(log.files[0].path, "gamesave/inventory.txt");
  EXPECT_EQ(log.files[0].bytes, std::string("{\"a\":[]}\n\0\xff", 11));
  EXPECT_EQ(log.files[1].bytes, "");
  EXPECT_EQ(log.frames, 10u);
  EXPECT_EQ(log.summary, "run: scene=stage1 seed=42 kills=3");

  // Frame lengths, focus changes and clock settings come back in one list of their own, in the
  // order written: dt at frame 1, focus and dt at 8, clock and focus at 9.
  ASSERT_EQ(log.before.size(), 5u);
  using B = InputLog::Before::Kind;
  EXPECT_EQ(log.before[0].kind, B::Dt);
  // Compared with plain equality on purpose: a frame length that is off in its last bit would make
  // a replay drift from the recorded run.
  EXPECT_EQ(log.before[0].dt, 1.0f / 60.0f);
  EXPECT_EQ(log.before[1].kind, B::Focus);
  EXPECT_FALSE(log.before[1].focused);
  EXPECT_EQ(log.before[2].dt, 0.1f);
  EXPECT_EQ(log.before[3].kind, B::Clock);
  EXPECT_EQ(log.before[3].frame, 9u);
  EXPECT_EQ(log.before[3].clock, (eng::LocalDateTime{2024, 5, 1, 15, 0, 7}));
  EXPECT_TRUE(log.before[4].focused);

  using K = InputEvent::Kind;
  // Ten events were written, but the empty typed text leaves no line, so nine come back.
  ASSERT_EQ(log.events.size(), 9u);
  EXPECT_EQ(log.events[0].frame, 3u);
  EXPECT_EQ(log.events[0].event.kind, K::PointerDown);
  EXPECT_EQ(log.events[1].event.position, eng::Vec2(565.2518f, 639.26605f)) << "floats come back bit for bit";
  EXPECT_EQ(log.events[2].event.kind, K::PointerUp);
  EXPECT_EQ(log.events[2].event.position, eng::Vec2(0.1f, 1e-7f));
  EXPECT_EQ(log.events[3].event.kind, K::PointerCancel);
  EXPECT_EQ(log.events[4].event.kind, K::Wheel);
  EXPECT_EQ(log.events[4].event.wheel, eng::Vec2(0.0f, -1.25f));
  EXPECT_EQ(log.events[5].event.key, Key::Escape);
  EXPECT_EQ(log.events[6].event.key, Key::Digit3);
  EXPECT_EQ(log.events[7].event.key, Key::None);
  EXPECT_EQ(log.events[8].event.kind, K::Text);
  EXPECT_EQ(log.events[8].event.text, "礼包 100%\ncode");
}

// Swaps the first occurrence only. If the piece is not found, the test fails and the text comes
// back unchanged, so a damage case cannot quietly turn into a check of the good log.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(InputLog, ANewerDamagedOrForeignLogIsRefusedWithAReason) {
  const std::string good = sampleLog();
  // The closing part of the log, from the last "end " through its newline. Its length lets a case
  // below cut off exactly that part.
  const std::string end = good.substr(good.rfind("end "));
  struct Case {
    std::string text;
    const char* reason;
  };
  // The reasons also fix which check speaks first. Changing 540 to 541 still parses, so only the
  // checksum notices. A misspelt word or a frame that goes backwards (2 after 3) alters the
  // checksum too, yet must be reported as what it is.
  const Case cases[] = {
      {"", "it is empty"},
      {"seed 3\n", "not a huoyan input log"},
      {replaced(good, "huoyan input log 1", "huoyan input log 2"), "written by a newer huoyan (log format 2"},
      {replaced(good, "huoyan input log 1", "huoyan input log x"), "damaged: line 1"},
      {good.substr(0, good.size() / 2), "damaged"},                           // cut in the middle
      {good.substr(0, good.size() - end.size()), "no end line"},              // cut before the end
      {good.substr(0, good.size() - 1), "cut short"},                         // the last newline lost
      {replaced(good, "ui 3 down 540 520", "ui 3 down 541 520"), "checksum"},  // one figure changed
      {replaced(good, "ui 3 down", "ui 3 dwn"), "damaged: line"},
      {replaced(good, "ui 4 move", "ui 2 move"), "out of order"},
      {replaced(good, "key Escape", "key Esc"), "a bad ui line"},
      {replaced(good, "dt 8 0.1", "dt 8 -0.1"), "frame length"},
      {replaced(good, "clock 2024-05-01T14:20:00", "clock 2024-13-01T14:20:00"), "a bad clock"},
      {good + "seed 4\n", "after the end line"},
      {replaced(good, "end 10", "end 5"), "after its last frame"},
  };
  for (const Case& c : cases) {
    InputLog log;
    const std::string why = game::parseInputLog(c.text, log);
    // Only a part of the reason is compared, so its wording may grow around the key phrase.
    EXPECT_NE(why.find(c.reason), std::string::npos) << "wanted \"" << c.reason << "\", got \"" << why << "\"";
    EXPECT_EQ(why.find('\n'), std::string::npos) << "one line: " << why;
  }
}

// A replay writes the log's files into its scratch folder: only plain names under it get there.
TEST(InputLog, FilesOutsideTheDataFolderAreRefused) {
  // Each path breaks the rule in its own way: a step upwards, at the start or in the middle, an
  // absolute path, an empty part, a leading dot, a second folder level, no file name, a space, and
  // a backslash.
  for (const char* bad : {"../x", "gamesave/../../etc/passwd", "/etc/passwd", "gamesave//x", ".hidden", "a/b/c",
                          "gamesave/", "game save/x", "gamesave\\x"}) {
    // Each path is tried twice, on the check itself and inside an otherwise complete log, so the
    // test also fails if the reader stops calling the check. The writer takes the path as given;
    // refusing it is the reader's job.
    EXPECT_FALSE(game::safeDataPath(bad)) << bad;
    InputLogWriter w;
    w.header(1, "yinsi", {}, {{bad, "x"}});
    w.dt(1, 0.02f);
    std::string why;
    w.finish(1, "", &why);
    InputLog log;
    EXPECT_NE(game::parseInputLog(w.text(), log).find("a bad file line"), std::string::npos) << bad;
  }
  for (const char* good : {"gamesave/inventory.txt", "settings.txt", "gamesave/consent.txt"})
    EXPECT_TRUE(game::safeDataPath(good)) << good;
}

}  // namespace
