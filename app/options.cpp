/*
 * Turns the command line into an Options value or one error message, and holds the help text.
 * parseOptions walks the arguments once, storing each option as it is met and using the small
 * parsers above it to vet counts, dates and PNG names, then checks combinations of options once
 * the walk is done. The first problem found ends the parse, and its message travels in
 * ParseResult::error, where an empty string means success. Nothing is printed and no file is
 * opened here, so a named file may still turn out unusable later.
 */
#include "app/options.h"

#include <charconv>

namespace app {
namespace {

// Folds only ASCII A to Z, so "shot.PNG" passes whatever the locale. At least five characters are
// needed: a bare ".png" has no name before its ending and is refused.
bool endsWithPng(const std::string& path) {
  if (path.size() < 5) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == ".png";
}

// from_chars skips no spaces and reports a number over 64 bits as an error.
bool parseCount(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The end check refuses trailing text: "12x" parses as 12 but stops at the x, short of the end.
  return ec == std::errc() && end == text.data() + text.size();
}

// Reads n characters from position at without checking the length of s, so the caller must have
// done so. On failure, out holds the digits read before the bad one.
bool digits(const std::string& s, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// month must be 1 to 12, since it indexes the table. Century years are leap only when divisible by
// 400: February has 28 days in 1900 and 29 in 2000.
int daysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

bool parseNow(const std::string& t, Options::Now& n) {
  // The length comes first, because the fixed positions here and in digits() are read unchecked.
  if (t.size() != 16 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':') return false;
  if (!digits(t, 0, 4, n.year) || !digits(t, 5, 2, n.month) || !digits(t, 8, 2, n.day) ||
      !digits(t, 11, 2, n.hour) || !digits(t, 14, 2, n.minute))
    return false;
  // The month's range is tested before daysIn uses it. "2023-02-29T10:00" fails here, as 29 is
  // more than 28.
  if (n.year < 1 || n.month < 1 || n.month > 12 || n.day < 1 || n.day > daysIn(n.year, n.month)) return false;
  return n.hour <= 23 && n.minute <= 59;
}

const char* usage() {
  return "usage: huoyan [options]\n"
         "  --headless         run without a window, at a fixed 1/60 s per frame\n"
         "  --autoplay         let the bot play: it steers the joystick as a finger would\n"
         "  --frames N         stop after N frames\n"
         "  --scene NAME       start in scene NAME instead of the first one\n"
         "  --seed N           seed every random draw with N\n"
         "  --data-dir DIR     keep the save file under DIR instead of the per-user data folder\n"
         "  --screenshot F.png draw the last frame (--frames N, else the first) offscreen into F.png;\n"
         "                     needs no display\n"
         "  --software         draw with SDL's software renderer even when a hardware one exists\n"
         "  --no-vsync         show each frame as soon as it is drawn instead of waiting for the display's\n"
         "                     refresh (to measure how many frames a second the renderer manages)\n"
         "  --debug            show the debug console (frame rate, log, system pages) on every scene\n"
         "  --script FILE      play the input commands of FILE through the game's own UI\n"
         "  --now YYYY-MM-DDTHH:MM  fix the device clock (what stamina reads) at that local time\n"
         "  --record FILE      write the run's input log to FILE: the seed, the first scene, the clock, the\n"
         "                     save folder's files and every input event with its frame\n"
         "  --replay FILE      play a run again from its input log, on a scratch copy of its save folder;\n"
         "                     the seed, scene, clock and input all come from the log\n"
         "  --tally            after a headless run's summary line, print its tally line (the boss fight,\n"
         "                     the hero's full life, level-ups by minute, the late horde, each weapon's\n"
         "                     share of the damage, what hurt the hero last) for the tuning tools\n"
         "  --help             show this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  // Returns a copy of r, which still carries the options stored before the error, so callers must
  // look at error before using them.
  auto fail = [&r](std::string why) {
    r.error = std::move(why);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, and moves i past it so that the loop does
    // not read it as an option. Thus "--seed -5" is reported as a bad number, not as an unknown
    // option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Does not end the parse: a bad argument after --help is still an error.
    if (a == "--help" || a == "-h") {
      r.options.help = true;
    } else if (a == "--headless") {
      r.options.headless = true;
    } else if (a == "--autoplay") {
      r.options.autoplay = true;
    } else if (a == "--frames") {
      std::uint64_t n = 0;
      if (!value(v)) return fail("--frames needs a number");
      if (!parseCount(v, n)) return fail("--frames wants a whole number of frames, not \"" + v + "\"");
      r.options.frames = n;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return fail("--seed needs a number");
      if (!parseCount(v, n)) return fail("--seed wants a non-negative whole number, not \"" + v + "\"");
      // Zero is a seed like others; only an empty optional makes main pick one from the clock.
      r.options.seed = n;
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      r.options.scene = v;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      r.options.dataDir = v;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file name ending in .png");
      if (!endsWithPng(v)) return fail("--screenshot writes PNG files only: \"" + v + "\" does not end in .png");
      r.options.screenshot = v;
    } else if (a == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a file of commands");
      r.options.script = v;
    } else if (a == "--now") {
      // A local value, because parseNow may fill some fields before it fails; the options get it
      // only when whole.
      Options::Now n;
      if (!value(v)) return fail("--now needs a date and time, YYYY-MM-DDTHH:MM");
      if (!parseNow(v, n)) return fail("--now wants a real date and time as YYYY-MM-DDTHH:MM, not \"" + v + "\"");
      r.options.now = n;
    } else if (a == "--record") {
      if (!value(v) || v.empty()) return fail("--record needs a file to write the input log to");
      r.options.record = v;
    } else if (a == "--replay") {
      if (!value(v) || v.empty()) return fail("--replay needs an input log to play");
      r.options.replay = v;
    } else if (a == "--software") {
      r.options.software = true;
    } else if (a == "--no-vsync") {
      r.options.noVsync = true;
    } else if (a == "--debug") {
      r.options.debug = true;
    } else if (a == "--tally") {
      r.options.tally = true;
    } else {
      return fail("unknown option \"" + a + "\"");
    }
  }
  // Checked after the loop so that the order of the options does not matter. An absent --frames
  // does not equal 0 and passes.
  if (r.options.screenshot && r.options.frames == 0u) return fail("--screenshot needs at least one frame to draw");
  const Options& o = r.options;
  if (o.record && o.replay) return fail("--record and --replay cannot be given together");
  if ((o.record || o.replay) && o.debug)
    return fail(std::string(o.record ? "--record" : "--replay") +
                " leaves out the debug console: its windows take input only where they are drawn, so the run could "
                "not be played the same again");
  if (o.replay) {
    // Names the first clash in this order, not the order typed. Options that leave the recorded
    // input and start state alone, such as --frames or --screenshot, are still allowed with a
    // replay.
    const char* taken = o.autoplay ? "--autoplay"
                        : o.script ? "--script"
                        : o.seed   ? "--seed"
                        : o.scene  ? "--scene"
                        : o.now    ? "--now"
                        : o.dataDir ? "--data-dir"
                                    : nullptr;
    if (taken)
      return fail(std::string("--replay takes the input, seed, scene, clock and save from the log: ") + taken +
                  " cannot be given with it");
  }
  return r;
}

}  // namespace app
