#pragma once
// The input log of one run: what a replay needs to play it again exactly. A run's state depends on its
// seed, its first scene, the device clock, the data folder's files as the run found them, each frame's
// length, the window's focus and the input events the UI handled; the log keeps exactly these, as text:
//
//   huoyan input log 1                  the format version
//   seed 3
//   scene stage1
//   clock 2024-05-01T14:20:00           the device clock at the first frame
//   file gamesave/inventory.txt 812     a data file (its path under the data folder and size), then its
//   +7b2261223a5b5d2c...                bytes as hex lines beginning with '+'
//   dt 1 0.0166666675                   from frame 1 on, each frame lasts this long (until the next dt)
//   clock 3601 2024-05-01T15:20:00      from frame 3601 on the device clock says this
//   focus 900 0                         before frame 900 the window lost (0) or regained (1) its focus
//   ui 5 down 540 520                   an event the UI handled in frame 5: down, move, up X Y; cancel;
//   ui 9 key Escape                     wheel X Y DX DY; key NAME; text with %XX for bytes <= ' ', '%'
//   ui 9 text %E7%A4%BC...              and DEL
//   summary run: scene=stage1 ...       the recorded run's summary line at its end, for the replay to match
//   end 18000 9f3c61d04e2a7b15          the frames the run lasted, and a checksum of all lines above
//
// Positions are canvas pixels (x right, y up); numbers are written so that they read back to the same
// float. Lines of one kind come in frame order.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/events.h"

namespace game {

struct InputLog {
  static constexpr int kVersion = 1;
  // A data file larger than this is not kept in a log (a profile is a few kilobytes).
  static constexpr std::size_t kMaxFileBytes = 8u << 20;
  // A log larger than this is not read.
  static constexpr std::uint64_t kMaxLogBytes = 512ull << 20;

  std::uint64_t seed = 0;
  std::string scene;
  eng::LocalDateTime clock;
  struct File {
    std::string path;  // under the data folder: "gamesave/inventory.txt"
    std::string bytes;
  };
  std::vector<File> files;

  // What happens before a frame's step: its length, the clock, the window's focus.
  struct Before {
    enum class Kind { Dt, Clock, Focus };
    Kind kind = Kind::Dt;
    std::uint64_t frame = 0;
    float dt = 0.0f;
    eng::LocalDateTime clock;
    bool focused = true;
  };
  std::vector<Before> before;
  // What the UI handled, in each frame's input phase.
  struct Event {
    std::uint64_t frame = 0;
    eng::ui::InputEvent event;
  };
  std::vector<Event> events;
  std::uint64_t frames = 0;  // the frames the run lasted
  std::string summary;       // the recorded run's summary line at its end (empty when it has none)
};

// Reads a whole log. Empty on success, else the one-line reason it is refused (a newer format, damage).
std::string parseInputLog(std::string_view text, InputLog& out);
// The same from a file.
std::string readInputLog(const std::string& path, InputLog& out);

// A data file path a log may carry: one or two plain names ([A-Za-z0-9._-], not beginning with '.')
// joined by '/'. Nothing else is ever written when a replay puts the files back.
bool safeDataPath(std::string_view path);

// Writes a log as the run goes on: the lines go to the sink (when there is one) in blocks, and to
// text() when there is none. finish() adds the end line.
class InputLogWriter {
 public:
  explicit InputLogWriter(std::FILE* sink = nullptr) : sink_(sink) {}
  void header(std::uint64_t seed, const std::string& scene, const eng::LocalDateTime& clock,
              const std::vector<InputLog::File>& files);
  void dt(std::uint64_t frame, float dt);
  void clock(std::uint64_t frame, const eng::LocalDateTime& t);
  void focus(std::uint64_t frame, bool focused);
  void event(std::uint64_t frame, const eng::ui::InputEvent& e);
  // The summary line (when there is one) and the end line, then everything flushed. False with a reason
  // when the sink could not take it all.
  bool finish(std::uint64_t frames, const std::string& summary, std::string* why);
  const std::string& text() const { return text_; }

 private:
  void line(const std::string& l);
  void flush();
  std::FILE* sink_;
  std::string text_;
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
  bool failed_ = false;
};

}  // namespace game
