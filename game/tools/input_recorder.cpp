/*
 * Records a run into a log file. The data files are gathered first, start() writes them in the
 * header and hooks the UI's input, beforeFrame() and focusChanged() add what changes between
 * frames, and finish() unhooks and closes. Before start() and after finish() the per-frame calls
 * do nothing.
 */
#include "game/tools/input_recorder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/io/file.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/data/save_file.h"
#include "game/data/save_lock.h"

namespace game {

namespace fs = std::filesystem;

InputRecorder::~InputRecorder() {
  // Still open only if finish() has not run; such a log has no end line and parseInputLog()
  // refuses it.
  if (file_) std::fclose(file_);
}

bool InputRecorder::dataFiles(const std::string& dataDir, std::vector<InputLog::File>& out, std::string* why) {
  out.clear();
  const std::string folderName = std::string(savefile::kFolder).substr(1);  // "gamesave"
  const fs::path folder = fs::path(dataDir) / folderName;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) return true;  // a fresh profile: nothing to keep
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // symlink_status does not follow links, so linked files are skipped like folders.
    if (!fs::is_regular_file(it->symlink_status(ec))) continue;
    if (name.rfind(SaveLock::kLeftoverPrefix, 0) == 0 || name.find(".bad-") != std::string::npos) continue;
    // The parser refuses a log with a path it does not accept, so such a file is left out here.
    if (!safeDataPath(folderName + "/" + name)) continue;
    names.push_back(name);
  }
  if (ec) {
    if (why) *why = "cannot list " + folder.string() + ": " + ec.message();
    return false;
  }
  // Directory order is unspecified; sorting gives the same folder the same log.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const eng::io::ReadResult r = eng::io::readFile((folder / name).string(), InputLog::kMaxFileBytes);
    if (r.status != eng::io::ReadStatus::ok) {
      if (why)
        *why = "cannot keep " + (folder / name).string() + " in the input log: " +
               (r.status == eng::io::ReadStatus::tooLarge ? std::string("it is too large") : r.error);
      return false;
    }
    out.push_back({folderName + "/" + name, r.bytes});
  }
  return true;
}

bool InputRecorder::start(const std::string& path, std::uint64_t seed, const std::string& scene,
                          const eng::LocalDateTime& clock, const std::vector<InputLog::File>& files, std::string* why) {
  if (std::string bad = eng::io::checkWritable(path); !bad.empty()) {
    if (why) *why = bad;
    return false;
  }
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    if (why) *why = "cannot write " + path;
    return false;
  }
  writer_ = std::make_unique<InputLogWriter>(file_);
  writer_->header(seed, scene, clock, files);
  // The header already holds this clock, so beforeFrame() logs a clock only once it differs.
  clock_ = clock;
  eng::ui::ui(world_).frameInputHook = [this](std::vector<eng::ui::InputEvent>& events) {
    const std::uint64_t frame = world_.time().frameCount;
    for (const auto& e : events) writer_->event(frame, e);
  };
  return true;
}

void InputRecorder::beforeFrame(std::uint64_t frame, float dt, const eng::LocalDateTime& clock) {
  if (!writer_) return;
  // A length is written only when it changes: 600 equal frames take one line. The comparison is
  // exact because a replay needs the very same float.
  if (!haveDt_ || dt != dt_) writer_->dt(frame, dt);
  haveDt_ = true;
  dt_ = dt;
  if (!(clock == clock_)) writer_->clock(frame, clock);
  clock_ = clock;
}

void InputRecorder::focusChanged(std::uint64_t frame, bool focused) {
  if (writer_) writer_->focus(frame, focused);
}

bool InputRecorder::finish(std::uint64_t frames, const std::string& summary, std::string* why) {
  if (!writer_) return true;
  // The hook uses writer_, so it must go before the writer is destroyed below.
  eng::ui::ui(world_).frameInputHook = nullptr;
  bool ok = writer_->finish(frames, summary, why);
  writer_.reset();
  // Closing can fail too. The ok test keeps an earlier reason from being overwritten.
  if (std::fclose(file_) != 0 && ok) {
    ok = false;
    if (why) *why = "the input log could not be written in full";
  }
  file_ = nullptr;
  return ok;
}

}  // namespace game
