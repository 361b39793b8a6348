#pragma once
// The debug console: a small window in any scene with the frame rate, every line written to the platform log
// (time, kind, text, stack), and pages about memory, the system, the screen, graphics quality and the app.
// It is laid out again from these fields on every GUI pass.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/scene/component.h"

namespace game {

struct LogData {
  std::string time;  // "HH:mm:ss", local time of capture
  std::string type;  // "Info", "Warning", "Error", "Fatal", or empty for a kind the console does not know
  std::string message;
  std::string stackTrace;
};

enum class DebugType { Console = 0, Memory = 1, System = 2, Screen = 3, Quality = 4, Environment = 5 };

struct Debugger : eng::ComponentOf<Debugger> {
  // The list keeps this many messages; past it the oldest tenth goes at once (and the log says so), so a
  // console left open for hours stays small. The counters keep counting everything.
  static constexpr std::size_t kMaxMessages = 10000;

  bool AllowDebugging = true;
  DebugType _debugType = DebugType::Console;
  std::deque<LogData> _logInformations;
  int _currentLogIndex = -1;
  int _infoLogCount = 0;
  int _warningLogCount = 0;
  int _errorLogCount = 0;
  int _fatalLogCount = 0;
  bool _showInfoLog = true;
  bool _showWarningLog = true;
  bool _showErrorLog = true;
  bool _showFatalLog = true;
  eng::Vec2 _scrollLogView{0.0f};
  eng::Vec2 _scrollCurrentLogView{0.0f};
  eng::Vec2 _scrollSystemView{0.0f};
  bool _expansion = false;
  eng::gui::Rect _windowRect{500, 500, 250, 250};
  int _fps = 0;
  eng::Color _fpsColor{1, 1, 1, 1};
  int _frameNumber = 0;
  float _lastShowFPSTime = 0;

  Debugger() = default;
  Debugger(const Debugger& o);  // a copy does not share the original's log subscription
  Debugger& operator=(const Debugger&) = delete;

  void start() override;
  void update() override;
  void onGUI() override;
  void onDestroy() override;

  // The platform log's notification.
  void handleLog(const std::string& message, const std::string& stackTrace, eng::LogKind kind);
  // What the last "卸载未使用的资源" freed, in bytes (-1 before the first press), for the Memory page's line.
  long long lastFreedBytes() const { return lastFreed_; }

 private:
  void shrunk(eng::gui::Gui& g);
  void expanded(eng::gui::Gui& g);
  void consolePage(eng::gui::Gui& g);
  void memoryPage(eng::gui::Gui& g);
  void systemPage(eng::gui::Gui& g);
  void screenPage(eng::gui::Gui& g);
  void qualityPage(eng::gui::Gui& g);
  void environmentPage(eng::gui::Gui& g);
  void clear();
  bool passes(const LogData& d) const;
  const std::string& fpsText();

  int token_ = 0;
  std::size_t dropped_ = 0;         // messages dropped since the last note in the log
  long long lastFreed_ = -1;
  eng::Vec2 resize_{0.0f};         // the size a press asked for in this pass
  std::string fpsText_, line_;      // reused every pass
  std::vector<int> shown_;          // indexes of the listed messages: kept up as lines come, rebuilt on a filter change
  bool shownDirty_ = true;
};

}  // namespace game
