/*
 * Lines are echoed to stderr on the writing thread, then delivered to the recent list and the
 * listeners: directly on the thread that constructed the Log, through a locked queue from others.
 * Only the queue is locked, so pump(), which empties it, belongs on the constructing thread.
 */
#include "engine/core/log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace eng {
namespace {
constexpr std::size_t kRecentLimit = 512;

std::string demangleLine(const char* line) {
  // backtrace_symbols gives "file(mangled+0x12) [0xaddr]"
  std::string s(line);
  auto open = s.find('('), plus = s.find('+', open == std::string::npos ? 0 : open);
  // An empty name, as in "file(+0x12)", leaves nothing to demangle, so the line comes back
  // unchanged.
  if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return s;
  std::string mangled = s.substr(open + 1, plus - open - 1);
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                             std::free);
  if (status != 0 || !out) return s;
  return s.substr(0, open + 1) + out.get() + s.substr(plus);
}
}  // namespace

const char* toString(LogKind kind) {
  switch (kind) {
    case LogKind::Info: return "Info";
    case LogKind::Warning: return "Warning";
    case LogKind::Error: return "Error";
    case LogKind::Assert: return "Assert";
    case LogKind::Exception: return "Exception";
  }
  return "?";
}

std::string stackTraceText(int skipFrames) {
  void* frames[32];
  int n = backtrace(frames, 32);
  char** symbols = backtrace_symbols(frames, n);
  std::string text;
  for (int i = skipFrames; i < n; ++i) {
    text += symbols ? demangleLine(symbols[i]) : std::string("?");
    text += '\n';
  }
  // backtrace_symbols allocates one block for the array and its strings, so one free releases it
  // all.
  std::free(symbols);
  return text;
}

Log::Log() : mainThread_(std::this_thread::get_id()) {}

void Log::write(LogKind kind, std::string_view message) {
  LogEntry entry{kind, std::string(message), {}};
  // Taken before queueing, because the thread that delivers the entry later has a different stack.
  if (kind != LogKind::Info && kind != LogKind::Warning) entry.stackTrace = stackTraceText(2);
  if (echo_) std::fprintf(stderr, "[%s] %.*s\n", toString(kind), int(message.size()), message.data());
  if (std::this_thread::get_id() != mainThread_) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(entry));
    return;
  }
  deliver(entry);
}

void Log::deliver(const LogEntry& entry) {
  // At 512 entries the oldest 128 go in one erase, so the remaining ones are shifted once per 128
  // lines, not on each line.
  if (recent_.size() >= kRecentLimit) recent_.erase(recent_.begin(), recent_.begin() + kRecentLimit / 4);
  recent_.push_back(entry);
  // A listener may subscribe or unsubscribe while it runs: walk a copy.
  auto listeners = listeners_;
  for (auto& [token, fn] : listeners) fn(entry);
}

void Log::pump() {
  std::vector<LogEntry> pending;
  {
    // Swapping under the lock and delivering after it keeps slow listeners from blocking threads
    // that write.
    std::lock_guard lock(queueMutex_);
    pending.swap(queue_);
  }
  for (auto& e : pending) deliver(e);
}

int Log::subscribe(Listener listener) {
  int token = nextToken_++;
  listeners_.emplace_back(token, std::move(listener));
  return token;
}

void Log::unsubscribe(int token) {
  std::erase_if(listeners_, [token](auto& p) { return p.first == token; });
}

bool Log::contains(std::string_view fragment) const {
  for (auto& e : recent_)
    if (e.message.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace eng
