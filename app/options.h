#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool autoplay = false;  // the bot's finger drives the joystick
  std::optional<std::uint64_t> frames;
  std::optional<std::string> scene;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> dataDir;
  std::optional<std::string> screenshot;  // PNG written from the last frame, drawn offscreen
  bool software = false;                  // the software renderer even when a hardware one exists
  bool noVsync = false;                   // frames presented as soon as drawn, not at the display's refresh
  bool debug = false;                     // the debug console on every scene
  bool tally = false;                     // a headless run prints the tally line after its summary
  std::optional<std::string> script;      // a file of input commands played through the UI
  // The device clock fixed at this local date and time (year, month, day, hour, minute).
  struct Now {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  };
  std::optional<Now> now;
  std::optional<std::string> record;  // the run's input log is written here
  std::optional<std::string> replay;  // a run played again from its input log
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
// "YYYY-MM-DDTHH:MM" with a real calendar date and time; false for anything else.
bool parseNow(const std::string& text, Options::Now& out);
const char* usage();

}  // namespace app
