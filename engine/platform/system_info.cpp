/*
 * Collects facts about the machine and the window's screen from uname, SDL and Linux's /proc, /sys
 * and /etc files. Each source may fail on its own: its field then stays empty, -1 or "n/a" while
 * the others are still filled. The orNa() pair turns empty texts and negative numbers into "n/a"
 * for display. Nothing is cached, so each call opens the files again.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace eng::platform {
namespace {

// An absent or unreadable file gives the same empty text as a blank first line, so callers only
// test for empty.
std::string firstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

// "PRETTY_NAME=..." of os-release, unquoted.
std::string distribution() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    // The prefix "PRETTY_NAME=" is 12 characters long.
    std::string v = line.substr(12);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
  }
  return "";
}

// Takes the first usable entry, since /proc/cpuinfo repeats the model for each logical processor.
// Entries without a colon or a value are passed over.
std::string processorModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) != 0 && line.rfind("Hardware", 0) != 0) continue;
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string v = line.substr(colon + 1);
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    if (!v.empty()) return v;
  }
  return "";
}

// The machine id is a system-wide secret of sorts: other programs must not be able to tie our id to it, so
// the console shows a digest of it mixed with the app's name instead.
std::string appDeviceId() {
  std::string id = firstLine("/etc/machine-id");
  // Some systems keep the id only in the D-Bus location, so that is the second choice.
  if (id.empty()) id = firstLine("/var/lib/dbus/machine-id");
  if (id.empty()) return "";
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over "huoyan:" + id
  for (char c : std::string("huoyan:") + id) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  // Sixteen zero-padded hex digits and the terminator.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace

// Zero counts as a real value and prints "0"; only negatives become "n/a".
std::string orNa(long long value) { return value < 0 ? kNotAvailable : std::to_string(value); }
std::string orNa(const std::string& value) { return value.empty() ? kNotAvailable : value; }

SystemInfo readSystemInfo() {
  SystemInfo s;
  utsname u{};
  if (uname(&u) == 0) {
    s.os = std::string(u.sysname) + " " + u.release;
    std::string d = distribution();
    if (!d.empty()) s.os += " (" + d + ")";
  } else {
    s.os = SDL_GetPlatform();
  }
  int ram = SDL_GetSystemRAM();
  // SDL's zero or negative answer becomes -1, the value orNa() recognises.
  s.memoryMB = ram > 0 ? ram : -1;
  s.processor = processorModel();
  int cpus = SDL_GetCPUCount();
  s.processorCount = cpus > 0 ? cpus : -1;
  s.deviceModel = firstLine("/sys/class/dmi/id/product_name");
  // The zeroed buffer and the length one short of it keep the name terminated even when it is cut
  // off.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) s.deviceName = host;
  std::string platform = SDL_GetPlatform();
  s.deviceType = (platform == "Android" || platform == "iOS") ? "Handheld" : "Desktop";
  s.deviceId = appDeviceId();
  return s;
}

ScreenInfo readScreenInfo(void* sdlWindow) {
  ScreenInfo out;
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window || !SDL_WasInit(SDL_INIT_VIDEO)) return out;
  out.hasWindow = true;
  int display = SDL_GetWindowDisplayIndex(window);
  // hasWindow is already true here, so a window on an unknown display still reports itself, with
  // "n/a" figures.
  if (display < 0) return out;
  float ddpi = 0, hdpi = 0, vdpi = 0;
  if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", ddpi);
    out.dpi = buf;
  }
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.w > 0) {
    std::ostringstream r;
    r << mode.w << " x " << mode.h;
    if (mode.refresh_rate > 0) r << " @ " << mode.refresh_rate << "Hz";
    out.resolution = r.str();
  }
  // SDL's desktop full-screen flag contains this bit, so both kinds of full screen are recognised.
  out.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  return out;
}

bool toggleFullscreen(void* sdlWindow) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window) return false;
  bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  // SDL returns 0 on success, so a refused switch also gives false.
  return SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

}  // namespace eng::platform
