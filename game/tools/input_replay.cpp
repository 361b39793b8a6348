/*
 * Feeds a recorded input log back into the world. A load call fills log_, makeDataDir writes the
 * log's files out, and start installs the hook that swaps live UI events for recorded ones.
 * beforeFrame applies length, clock and focus. Two cursors, nextBefore_ and nextEvent_, only move
 * forward, so frames must come in rising order.
 */
#include "game/tools/input_replay.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/io/file.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace game {

namespace fs = std::filesystem;

InputReplay::~InputReplay() {
  if (dataDir_.empty()) return;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

bool InputReplay::load(const std::string& path) {
  error_ = readInputLog(path, log_);
  return error_.empty();
}

bool InputReplay::loadText(std::string_view text) {
  error_ = parseInputLog(text, log_);
  return error_.empty();
}

std::string InputReplay::makeDataDir() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "huoyan-replay-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
  if (!::mkdtemp(pattern.data())) {
    error_ = "cannot make a scratch data folder in " + base.string();
    return {};
  }
  // Set before the files are written, so the destructor also removes a half-filled folder.
  dataDir_ = pattern;
  for (const InputLog::File& f : log_.files) {
    // The paths were checked when the log was read: plain names under the scratch folder.
    const fs::path to = fs::path(dataDir_) / f.path;
    fs::create_directories(to.parent_path(), ec);
    if (std::string why = ec ? ec.message() : eng::io::writeFileAtomic(to.string(), f.bytes); !why.empty()) {
      error_ = "cannot put " + f.path + " into the scratch data folder: " + why;
      return {};
    }
  }
  return dataDir_;
}

void InputReplay::start() {
  eng::ui::ui(world_).frameInputHook = [this](std::vector<eng::ui::InputEvent>& events) {
    const std::uint64_t frame = world_.time().frameCount;
    events.clear();
    while (nextEvent_ < log_.events.size() && log_.events[nextEvent_].frame <= frame)
      events.push_back(log_.events[nextEvent_++].event);
  };
}

float InputReplay::beforeFrame(std::uint64_t frame, eng::FixedClock& clock) {
  using K = InputLog::Before::Kind;
  while (nextBefore_ < log_.before.size() && log_.before[nextBefore_].frame <= frame) {
    const InputLog::Before& b = log_.before[nextBefore_++];
    switch (b.kind) {
      case K::Dt: dt_ = b.dt; break;
      case K::Clock: clock.set(b.clock); break;
      case K::Focus: world_.setFocused(b.focused); break;
    }
  }
  // With lengths logged at frames 1 and 5, frames 2 to 4 get frame 1's again.
  return dt_;
}

}  // namespace game
