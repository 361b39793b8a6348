#pragma once
// Records a run's input log (input_log.h) while it is played: the data folder's files as the run found
// them, the seed, the first scene and the device clock at the start; then every frame's length and clock
// when they change, the window's focus, and every event the UI handles, wherever it came from (a finger,
// the mouse, keys and pads, the bot, a script). A replay of the log therefore needs none of them.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/service.h"
#include "game/tools/input_log.h"

namespace game {

class InputRecorder final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  explicit InputRecorder(eng::World& world) : world_(world) {}
  ~InputRecorder() override;

  // The data files a log keeps from a data folder: the plain files of its gamesave folder (no links, no
  // folders, no set-aside copies nor temporary files), by name. False with a reason when one cannot be
  // read or is too large to keep.
  static bool dataFiles(const std::string& dataDir, std::vector<InputLog::File>& out, std::string* why);

  // Opens the log at path and writes its head; from then on the UI's events go into it. Call before the
  // first scene is built. False with a reason when the file cannot be written.
  bool start(const std::string& path, std::uint64_t seed, const std::string& scene, const eng::LocalDateTime& clock,
             const std::vector<InputLog::File>& files, std::string* why);
  bool recording() const { return writer_ != nullptr; }
  // Before each frame's step (frame: the number the step gives it): its length and the device clock.
  void beforeFrame(std::uint64_t frame, float dt, const eng::LocalDateTime& clock);
  // The window's focus changed before that frame.
  void focusChanged(std::uint64_t frame, bool focused);
  // The run's summary line and the end line, after the last frame. False with a reason when the log could
  // not be written in full.
  bool finish(std::uint64_t frames, const std::string& summary, std::string* why);

 private:
  eng::World& world_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<InputLogWriter> writer_;
  bool haveDt_ = false;
  float dt_ = 0.0f;
  eng::LocalDateTime clock_;
};

}  // namespace game
