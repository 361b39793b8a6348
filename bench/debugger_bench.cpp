// The debug console's GUI pass on its Console page with few and with many captured messages, through Dear
// ImGui laid out headless: only the rows in view are laid out, so the two should cost about the same.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/gui/gui.h"
#include "engine/render/backend.h"
#include "engine/render/render_service.h"
#include "engine/scene/world.h"
#include "game/tools/Debugger.h"

namespace {

void BM_DebuggerConsolePass(benchmark::State& state) {
  eng::World world;
  world.log().setEcho(false);
  eng::NullBackend render;
  world.service<eng::RenderService>().setBackend(&render);
  world.setRenderEnabled(true);
  auto& dbg = world.create("Debugger").add<game::Debugger>();
  world.step(1.0f / 60.0f);
  dbg._expansion = true;
  dbg._windowRect = {0, 0, 600, 360};
  for (int i = 0; i < state.range(0); ++i) world.log().info("captured line " + std::to_string(i));
  world.step(1.0f / 60.0f);
  for (auto _ : state) eng::gui::use(world).runPass();
  state.counters["messages"] = static_cast<double>(dbg._logInformations.size());
  world.service<eng::RenderService>().setBackend(nullptr);
}
BENCHMARK(BM_DebuggerConsolePass)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
