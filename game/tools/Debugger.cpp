/*
 * Collects log lines through a subscription and draws them, with live system data, in an
 * immediate-mode window. start() subscribes handleLog, which stores each line, counts it and
 * appends its index to `shown_` if the filters let it through. update() measures the frame rate
 * and reports dropped messages, while onGUI() draws either the small button or the paged view.
 * Positions in `_logInformations` are the shared currency: `shown_` and `_currentLogIndex` both
 * hold them, so whatever removes messages must correct both.
 */
#include "game/tools/Debugger.h"

#include <malloc.h>

#include <cstdio>

#include "engine/platform/app_info.h"
#include "engine/platform/quality.h"
#include "engine/platform/system_info.h"
#include "engine/render/render_service.h"
#include "engine/scene/world.h"

namespace game {
namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const eng::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const eng::Color kRed{1, 0, 0, 1};

// Indexed by the value of DebugType: expanded() casts the loop index to the enum, so the order and
// the count of six must match it.
constexpr const char* kPageNames[] = {"Console", "Memory", "System", "Screen", "Quality", "Environment"};

// These strings are also the keys that handleLog, passes and the row colours compare against, so a
// renamed one must change there too. Exceptions are merged into "Error".
const char* typeOf(eng::LogKind kind) {
  switch (kind) {
    case eng::LogKind::Error: return "Error";
    case eng::LogKind::Assert: return "Fatal";
    case eng::LogKind::Warning: return "Warning";
    case eng::LogKind::Info: return "Info";
    case eng::LogKind::Exception: return "Error";
  }
  return "";
}

std::string clockText(const eng::LocalDateTime& t) {
  // The text takes 8 characters and a terminator for two-digit fields; snprintf cuts anything
  // longer than the buffer.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return buf;
}

// A negative amount means the size is unknown; 0 is still printed as "0MB".
std::string megabytes(long long mb) { return mb < 0 ? eng::platform::kNotAvailable : std::to_string(mb) + "MB"; }

}  // namespace

// Copies the settings and the window's place only. Messages, counters and the selection start
// empty, and `token_` stays 0 so that the copy's onDestroy cannot cancel the original's
// subscription.
Debugger::Debugger(const Debugger& o) : eng::ComponentOf<Debugger>(o) {
  AllowDebugging = o.AllowDebugging;
  _debugType = o._debugType;
  _showInfoLog = o._showInfoLog;
  _showWarningLog = o._showWarningLog;
  _showErrorLog = o._showErrorLog;
  _showFatalLog = o._showFatalLog;
  _expansion = o._expansion;
  _windowRect = o._windowRect;
}

void Debugger::start() {
  if (!AllowDebugging) return;
  eng::gui::use(world());
  // The handler captures `this`, so the subscription must end before the component does; onDestroy
  // sees to that with the token.
  token_ = world().log().subscribe(
      [this](const eng::LogEntry& e) { handleLog(e.message, e.stackTrace, e.kind); });
}

void Debugger::onDestroy() {
  if (AllowDebugging && token_) world().log().unsubscribe(token_);
  token_ = 0;
}

// Runs inside the log's delivery, so it must not write to the log itself. A kind with an empty
// type is stored but neither counted nor listed.
void Debugger::handleLog(const std::string& message, const std::string& stackTrace, eng::LogKind kind) {
  LogData d;
  d.time = clockText(world().clock().now());
  d.type = typeOf(kind);
  if (d.type == "Error") ++_errorLogCount;
  else if (d.type == "Fatal") ++_fatalLogCount;
  else if (d.type == "Warning") ++_warningLogCount;
  else if (d.type == "Info") ++_infoLogCount;
  d.message = message;
  d.stackTrace = stackTrace;
  _logInformations.push_back(std::move(d));
  // Appending the new index saves a rebuild of the whole list for each line.
  if (passes(_logInformations.back())) shown_.push_back(static_cast<int>(_logInformations.size()) - 1);
  if (_warningLogCount >= 1) _fpsColor = kYellow;
  // Tested after the warning so that red wins over yellow. The colour follows the counters, which
  // dropping old messages does not lower, so it lasts until clear().
  if (_errorLogCount >= 1) _fpsColor = kRed;

  // Message 10001 triggers the drop: 1000 go and 9001 stay, so the next drop is 1000 messages away
  // instead of at the next line.
  if (_logInformations.size() > kMaxMessages) {
    std::size_t drop = kMaxMessages / 10;
    _logInformations.erase(_logInformations.begin(), _logInformations.begin() + static_cast<long>(drop));
    dropped_ += drop;
    // Keeps the same message selected after the shift: 1500 becomes 500, while 400 was itself
    // dropped and becomes -1, no selection.
    _currentLogIndex = _currentLogIndex >= static_cast<int>(drop) ? _currentLogIndex - static_cast<int>(drop) : -1;
    shownDirty_ = true;
  }
}

void Debugger::update() {
  if (!AllowDebugging) return;
  // Said here, not in the handler, so that the note does not arrive while a line is being delivered.
  if (dropped_ > 0) {
    std::size_t n = dropped_;
    // Cleared before the note is written, because that note comes back through handleLog, which
    // can add to the count.
    dropped_ = 0;
    world().log().info("DEBUG: the console let go of its " + std::to_string(n) + " oldest messages (it keeps " +
                       std::to_string(kMaxMessages - kMaxMessages / 10) + " and more)");
  }
  // Frames per second on real time: a paused game still shows its frame rate.
  ++_frameNumber;
  float now = static_cast<float>(world().time().unscaledTime);
  float elapsed = now - _lastShowFPSTime;
  if (elapsed >= 1.0f) {
    // Divides by the time really elapsed, since a sample rarely ends at exactly one second: 90
    // frames in 1.5 s give 60.
    _fps = static_cast<int>(static_cast<float>(_frameNumber) / elapsed);
    _frameNumber = 0;
    _lastShowFPSTime = now;
  }
}

bool Debugger::passes(const LogData& d) const {
  if (d.type == "Fatal") return _showFatalLog;
  if (d.type == "Error") return _showErrorLog;
  if (d.type == "Info") return _showInfoLog;
  if (d.type == "Warning") return _showWarningLog;
  return false;
}

// Returns a reference to a reused buffer, valid until the next call changes it.
const std::string& Debugger::fpsText() {
  fpsText_ = "FPS:";
  fpsText_ += std::to_string(_fps);
  return fpsText_;
}

// Resets the selection along with the list, since an old index would point at a later message once
// the list refills.
void Debugger::clear() {
  _logInformations.clear();
  shown_.clear();
  _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
  _currentLogIndex = -1;
  _fpsColor = kWhite;
}

void Debugger::onGUI() {
  if (!AllowDebugging) return;
  eng::gui::Gui& g = eng::gui::gui(world());
  // Zero means that no press asked for a size. Without this reset one press would force its size
  // on every later pass and undo any other resizing.
  resize_ = eng::Vec2(0.0f);
  _windowRect = g.window(0, _windowRect, "DEBUGGER", [this, &g] {
    if (_expansion) expanded(g);
    else shrunk(g);
  });
  // A press resizes the window after the GUI has given back where it is (a drag may have moved it).
  if (resize_.x > 0) {
    _windowRect.w = resize_.x;
    _windowRect.h = resize_.y;
  }
}

void Debugger::shrunk(eng::gui::Gui& g) {
  // The strip is far wider than the window, so its top 20 units drag it at any width.
  g.dragWindow({0, 0, 10000, 20});
  g.setContentColor(_fpsColor);
  if (g.button(fpsText(), 80, 30)) {
    _expansion = true;
    resize_ = eng::Vec2(600, 360);
  }
  // The content colour stays set on the GUI, so it is put back to keep the FPS tint off whatever
  // is drawn next.
  g.setContentColor(kWhite);
}

void Debugger::expanded(eng::gui::Gui& g) {
  g.dragWindow({0, 0, 10000, 20});
  g.beginRow();
  g.setContentColor(_fpsColor);
  if (g.button(fpsText(), 0, 30)) {
    // Only the flag changes here; the rest of this pass still draws the expanded page, and the
    // small view comes with the next pass.
    _expansion = false;
    resize_ = eng::Vec2(100, 60);
  }
  for (int page = 0; page < 6; ++page) {
    g.setContentColor(static_cast<int>(_debugType) == page ? kWhite : kGrey);
    if (g.button(kPageNames[page], 0, 30)) _debugType = static_cast<DebugType>(page);
  }
  g.setContentColor(kWhite);
  g.endRow();
  switch (_debugType) {
    case DebugType::Console: consolePage(g); break;
    case DebugType::Memory: memoryPage(g); break;
    case DebugType::System: systemPage(g); break;
    case DebugType::Screen: screenPage(g); break;
    case DebugType::Quality: qualityPage(g); break;
    case DebugType::Environment: environmentPage(g); break;
  }
}

void Debugger::consolePage(eng::gui::Gui& g) {
  g.beginRow();
  if (g.button("Clear")) clear();
  // Draws one filter toggle with its counter. The count covers all lines of that kind since the
  // last clear, so it can exceed the number listed.
  auto filter = [&](bool& flag, const char* name, int count) {
    g.setContentColor(flag ? kWhite : kGrey);
    line_ = name;
    line_ += " [";
    line_ += std::to_string(count);
    line_ += "]";
    bool now = g.toggle(flag, line_);
    if (now != flag) {
      flag = now;
      // A changed filter affects old messages too, so the list is rebuilt below in this same pass.
      shownDirty_ = true;
    }
  };
  filter(_showInfoLog, "Info", _infoLogCount);
  filter(_showWarningLog, "Warning", _warningLogCount);
  filter(_showErrorLog, "Error", _errorLogCount);
  filter(_showFatalLog, "Fatal", _fatalLogCount);
  g.setContentColor(kWhite);
  g.endRow();

  // Must come before the rows are drawn. After a drop `shown_` still holds old positions, such as
  // 10000 when only 9001 messages remain, which would read past the end. The flag waits while
  // another page is open.
  if (shownDirty_) {
    shown_.clear();
    for (std::size_t i = 0; i < _logInformations.size(); ++i)
      if (passes(_logInformations[i])) shown_.push_back(static_cast<int>(i));
    shownDirty_ = false;
  }
  _scrollLogView = g.beginScrollView(_scrollLogView, 165, true);
  auto row = [&](int k) {
    // `k` counts listed rows and `index` is the place in the full list; with filters on they
    // differ.
    int index = shown_[static_cast<std::size_t>(k)];
    const LogData& d = _logInformations[static_cast<std::size_t>(index)];
    g.beginRow();
    // Works as a radio button: pressing the selected row again returns false and leaves the
    // selection alone.
    if (g.toggle(_currentLogIndex == index, "")) _currentLogIndex = index;
    if (d.type == "Fatal" || d.type == "Error") g.setContentColor(kRed);
    else if (d.type == "Warning") g.setContentColor(kYellow);
    else g.setContentColor(kWhite);
    line_ = "[" + d.type + "] ";
    g.label(line_);
    line_ = "[" + d.time + "] ";
    g.label(line_);
    g.label(d.message);
    g.flexibleSpace();
    g.setContentColor(kWhite);
    g.endRow();
  };
  g.clippedRows(static_cast<int>(shown_.size()), 0, row);
  g.endScrollView();

  _scrollCurrentLogView = g.beginScrollView(_scrollCurrentLogView, 100, true);
  // The selection is independent of the filters, so a message's details stay visible even when its
  // row is filtered out.
  if (_currentLogIndex >= 0 && _currentLogIndex < static_cast<int>(_logInformations.size())) {
    const LogData& d = _logInformations[static_cast<std::size_t>(_currentLogIndex)];
    line_ = d.message + "\r\n\r\n" + d.stackTrace;
    g.label(line_);
  }
  g.endScrollView();
}

void Debugger::memoryPage(eng::gui::Gui& g) {
  g.beginRow();
  g.label("Memory Information");
  g.endRow();
  g.beginBox();
  g.endBox();
  g.beginRow();
  if (g.button("卸载未使用的资源")) {
    eng::RenderBackend* backend = world().service<eng::RenderService>().backend();
    // Without a backend the result is 0, not -1, so the line below still appears and reports 0 KB.
    lastFreed_ = backend ? static_cast<long long>(backend->releaseUnused()) : 0;
    world().log().info("DEBUG: released unused drawing resources, " + std::to_string(lastFreed_ / 1024) + " KB");
  }
  g.endRow();
  g.beginRow();
  // Nothing here is garbage-collected; the nearest thing is handing the heap's free pages back to the system.
  if (g.button("使用GC垃圾回收")) {
    // malloc_trim is the glibc call that returns free heap memory to the system; it gives 1 if
    // some was released and 0 otherwise.
    bool gave = malloc_trim(0) != 0;
    world().log().info(gave ? "DEBUG: the heap gave free memory back to the system"
                            : "DEBUG: the heap had no free memory to give back");
  }
  g.endRow();
  if (lastFreed_ >= 0) {
    // Whole kilobytes, rounded down: 1023 bytes show as 0 KB.
    line_ = "已释放：" + std::to_string(lastFreed_ / 1024) + " KB";
    g.label(line_);
  }
}

void Debugger::systemPage(eng::gui::Gui& g) {
  using eng::platform::orNa;
  g.beginRow();
  g.label("System Information");
  g.endRow();
  eng::platform::SystemInfo s = eng::platform::readSystemInfo();
  eng::platform::GraphicsInfo gi;
  // Without a backend `gi` keeps its defaults.
  if (eng::RenderBackend* backend = world().service<eng::RenderService>().backend()) backend->describe(gi);
  std::string device = gi.device;
  // Joins the two names: device "A" with renderer "B" gives "A (B)", and an empty device gives
  // just "B".
  if (!gi.glRenderer.empty()) device += device.empty() ? gi.glRenderer : " (" + gi.glRenderer + ")";
  _scrollSystemView = g.beginScrollView(_scrollSystemView, 0, true);
  auto line = [&](const char* prefix, const std::string& value) {
    line_ = prefix;
    line_ += value;
    g.label(line_);
  };
  line("操作系统：", orNa(s.os));
  line("系统内存：", megabytes(s.memoryMB));
  line("处理器：", orNa(s.processor));
  line("处理器数量：", orNa(s.processorCount));
  line("显卡：", orNa(device));
  line("显卡类型：", orNa(gi.api));
  line("显存：", megabytes(gi.memoryMB));
  line("显卡标识：", orNa(gi.deviceId));
  line("显卡供应商：", orNa(gi.vendor));
  line("显卡供应商标识码：", orNa(gi.vendorId));
  line("设备模式：", orNa(s.deviceModel));
  line("设备名称：", orNa(s.deviceName));
  line("设备类型：", orNa(s.deviceType));
  line("设备标识：", orNa(s.deviceId));
  g.endScrollView();
}

void Debugger::screenPage(eng::gui::Gui& g) {
  eng::RenderBackend* backend = world().service<eng::RenderService>().backend();
  // The window handle is fetched again on every pass and is null without a backend.
  void* window = backend ? backend->nativeWindow() : nullptr;
  eng::platform::ScreenInfo s = eng::platform::readScreenInfo(window);
  g.beginRow();
  g.label("Screen Information");
  g.endRow();
  g.beginBox();
  line_ = "DPI：" + s.dpi;
  g.label(line_);
  line_ = "分辨率：" + s.resolution;
  g.label(line_);
  g.endBox();
  g.beginRow();
  // The toggle is evaluated only on a press, and the warning follows only when it reports failure.
  if (g.button("全屏") && !eng::platform::toggleFullscreen(window))
    world().log().warning("DEBUG: no window to switch to full screen");
  g.endRow();
}

void Debugger::qualityPage(eng::gui::Gui& g) {
  auto& q = world().service<eng::platform::Quality>();
  g.beginRow();
  g.label("Quality Information");
  g.endRow();
  g.beginBox();
  line_ = "图形质量：";
  line_ += q.level().name;
  // The lowest level is tested first, so a sole level is marked as lowest, not highest.
  if (q.current() == 0) line_ += " [最低]";
  else if (q.current() == q.count() - 1) line_ += " [最高]";
  g.label(line_);
  g.endBox();
  g.beginRow();
  if (g.button("降低一级图形质量")) q.lower();
  g.endRow();
  g.beginRow();
  if (g.button("提升一级图形质量")) q.raise();
  g.endRow();
}

// Reads the app's details from its service on each pass, so nothing here needs refreshing.
void Debugger::environmentPage(eng::gui::Gui& g) {
  auto& app = world().service<eng::platform::AppInfo>();
  g.beginRow();
  g.label("Environment Information");
  g.endRow();
  g.beginBox();
  line_ = "项目名称：" + app.productName;
  g.label(line_);
  line_ = "项目版本：" + app.version;
  g.label(line_);
  line_ = std::string(eng::platform::kEngineName) + "版本：" + eng::platform::kEngineVersion;
  g.label(line_);
  line_ = "公司名称：" + app.company;
  g.label(line_);
  g.endBox();
  g.beginRow();
  // Quitting saves nothing: every change the game keeps was saved when it was made.
  if (g.button("退出程序")) world().requestQuit();
  g.endRow();
}

}  // namespace game
