#pragma once
// What the app says about itself (the debug console's Environment page). The app sets its own fields at
// start; the engine's name and version are the engine's.
#include <string>

#include "engine/scene/service.h"

namespace eng::platform {

inline constexpr const char* kEngineName = "huoyan-engine";
inline constexpr const char* kEngineVersion = "0.4";

class AppInfo final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::keepsState;
  explicit AppInfo(World&) {}
  std::string productName = "huoyan";
  std::string version = "0.4.0";
  std::string company = "火焰工作室";
};

}  // namespace eng::platform
