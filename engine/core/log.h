#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

enum class LogKind { Info, Warning, Error, Assert, Exception };
const char* toString(LogKind kind);

struct LogEntry {
  LogKind kind = LogKind::Info;
  std::string message;
  std::string stackTrace;  // filled for errors, asserts and exceptions
};

// The platform log. Every line is copied to stderr (unless turned off) and handed to subscribers on the
// main thread: a line written from another thread waits in a queue until the next pump() of the frame.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  Log();
  void info(std::string_view message) { write(LogKind::Info, message); }
  void warning(std::string_view message) { write(LogKind::Warning, message); }
  void error(std::string_view message) { write(LogKind::Error, message); }
  void assertion(std::string_view message) { write(LogKind::Assert, message); }
  void exception(std::string_view message) { write(LogKind::Exception, message); }
  void write(LogKind kind, std::string_view message);

  int subscribe(Listener listener);  // returns a token for unsubscribe
  void unsubscribe(int token);
  void pump();                       // main thread: deliver lines queued by other threads

  void setEcho(bool toStderr) { echo_ = toStderr; }
  // The last lines, for tests and the console's first frame.
  const std::vector<LogEntry>& recent() const { return recent_; }
  void clearRecent() { recent_.clear(); }
  bool contains(std::string_view fragment) const;

 private:
  void deliver(const LogEntry& entry);

  std::thread::id mainThread_;
  bool echo_ = true;
  int nextToken_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
  std::vector<LogEntry> recent_;
  std::mutex queueMutex_;
  std::vector<LogEntry> queue_;
};

// The calling thread's stack as text, one frame a line.
std::string stackTraceText(int skipFrames = 1);

}  // namespace eng
