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
  bool debug = false;                     // the debug console on every scene
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace app
