#pragma once
// Plays a run's input log (input_log.h) back: the run starts from the log's seed, scene and clock, on a
// scratch data folder holding the files the recorded run found (the player's own save is never read nor
// written), and every frame gets the recorded length, clock, focus and UI events, in place of any live
// input. The same build reaches the same state at the same frame.
#include <string>

#include "engine/core/clock.h"
#include "engine/scene/service.h"
#include "game/tools/input_log.h"

namespace game {

class InputReplay final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  explicit InputReplay(eng::World& world) : world_(world) {}
  ~InputReplay() override;

  // Reads the log; false with the one-line reason it is refused in error().
  bool load(const std::string& path);
  bool loadText(std::string_view text);
  const InputLog& log() const { return log_; }
  const std::string& error() const { return error_; }

  // Makes the scratch data folder (removed again with this service) and puts the log's files into it;
  // returns its path, or "" with the reason in error().
  std::string makeDataDir();
  // From now on the UI handles the log's events and nothing else.
  void start();
  // Before frame `frame`'s step: applies its clock and focus to the world and the clock; its length.
  float beforeFrame(std::uint64_t frame, eng::FixedClock& clock);
  bool finished(std::uint64_t frame) const { return frame >= log_.frames; }

 private:
  eng::World& world_;
  InputLog log_;
  std::string error_;
  std::string dataDir_;
  std::size_t nextBefore_ = 0, nextEvent_ = 0;
  float dt_ = 0.0f;
};

}  // namespace game
