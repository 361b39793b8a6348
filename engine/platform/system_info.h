#pragma once
// What the machine says about itself, read afresh on every call (the debug console asks at each pass).
// A value the platform does not have reads "n/a" (texts) or -1 (numbers), never a made-up figure.
#include <string>


namespace eng::platform {

inline constexpr const char* kNotAvailable = "n/a";

struct SystemInfo {
  std::string os;            // name and version, e.g. "Linux 6.1.0 (Debian GNU/Linux 12)"
  long long memoryMB = -1;   // installed memory
  std::string processor;     // model name
  int processorCount = -1;   // logical processors
  std::string deviceModel;   // the machine's product name, where the firmware tells it
  std::string deviceName;    // the host name
  std::string deviceType;    // "Desktop" or "Handheld"
  std::string deviceId;      // an identifier for this app on this machine (not the raw machine id)
};
SystemInfo readSystemInfo();

// The graphics device as the render backend reports it; every field "n/a" or -1 without one (headless).
struct GraphicsInfo {
  std::string device;      // renderer name, e.g. "opengl", "software"
  std::string api;         // the video driver, e.g. "x11", "dummy"
  std::string vendor;      // GL vendor string where a GL context exists
  std::string glRenderer;  // GL renderer string where a GL context exists
  long long memoryMB = -1;
  int deviceId = -1, vendorId = -1;
};

struct ScreenInfo {
  std::string dpi = kNotAvailable;         // "96.0" or "n/a"
  std::string resolution = kNotAvailable;  // "1080 x 1920 @ 60Hz" or "n/a"
  bool fullscreen = false;
  bool hasWindow = false;
};

// The window's screen; n/a without a window or video.
ScreenInfo readScreenInfo(void* sdlWindow);
// Between full screen (at the desktop's size) and the window; false when there is no window to switch.
bool toggleFullscreen(void* sdlWindow);

// The numbers as the console prints them: "n/a" for -1.
std::string orNa(long long value);
std::string orNa(const std::string& value);

}  // namespace eng::platform
