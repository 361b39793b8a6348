#pragma once
// Puts the debug console into every scene (`huoyan --debug`): a Debugger on its own entity, made as each
// scene is set up, so it starts with the scene and goes with it.
#include "engine/fwd.h"
#include "engine/scene/service.h"

namespace game {

class DebugConsole final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::devTools;
  explicit DebugConsole(eng::World& world);
  void sceneUnloaded(eng::World& world) override;
  // Adds the console to the current scene unless one is there.
  static void addTo(eng::World& world);
};

}  // namespace game
