// One frame of the start screen's equipment page (and of its rune page) while a finger drags its bag of 300
// items (runes) up and down:
// the whole World step (the page's components, the UI's layout and hit tests), without drawing and drawn
// to the 1080 x 1920 software target. A phone's full rate leaves 16.7 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/content.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/scene/world.h"
#include "engine/ui/containers.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "game/data/FWk1.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
#include "support/fixture.h"

namespace {

eng::Vec2 centre(eng::Entity& e) {
  auto r = e.get<eng::ui::Element>()->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void bagFrame(benchmark::State& state, bool render, bool runes = false) {
  test::TempDir dir;
  eng::World w;
  w.log().setEcho(false);
  w.setDataDir(dir.str());
  std::unique_ptr<eng::SdlBackend> backend;
  if (render) {
    backend = eng::SdlBackend::offscreen(1080, 1920, w.log(), nullptr);
    w.service<eng::RenderService>().setBackend(backend.get());
    w.setRenderEnabled(true);
  }
  content::registerAll(w);
  w.loadScene("star");
  w.step(1.0f / 60);
  auto* profile = w.assets().load<game::zb>(game::records::kProfile);
  const auto& catalogue = w.assets().load<game::zbk>(game::records::kCatalogue)->zb;
  const auto items = static_cast<std::size_t>(state.range(0));
  const auto& runeCatalogue = w.assets().load<game::FWk1>(game::records::kRuneCatalogue)->a;
  profile->a.clear();
  profile->FWFK.clear();
  for (std::size_t i = 0; i < items; ++i) {
    if (runes)
      profile->FWFK.push_back(runeCatalogue[i % runeCatalogue.size()]);
    else
      profile->a.push_back(catalogue[i % catalogue.size()]);
  }
  auto& ui = eng::ui::ui(w);
  auto tap = [&](eng::Entity* e) {
    if (!e) return;
    const eng::Vec2 at = centre(*e);
    ui.pointerDown(at);
    w.step(1.0f / 60);
    ui.pointerUp(at);
    w.step(1.0f / 60);
  };
  tap(w.find(runes ? "tab_runes" : "tab_equipment"));
  for (int i = 0; i < 120; ++i) w.step(1.0f / 60);  // every cell made
  auto* bag = w.find(runes ? "rune_bag" : "bag");
  if (!bag || !w.find("cell" + std::to_string(items - 1))) {
    state.SkipWithError("the page has no cell for every item");
    return;
  }
  auto* view = bag->get<eng::ui::ScrollView>();
  const eng::Vec2 start = centre(*bag);
  ui.pointerDown(start);
  w.step(1.0f / 60);
  float offset = 0, speed = 30;  // canvas pixels a frame, turning at 0 and 1500
  float deepest = 0;
  for (auto _ : state) {
    offset += speed;
    if (offset >= 1500 || offset <= 0) speed = -speed;
    ui.pointerMove(start + eng::Vec2(0, offset));
    w.step(1.0f / 60);
    deepest = std::max(deepest, view ? view->verticalPosition() : 0.0f);
  }
  ui.pointerUp(start);
  state.counters["items"] = static_cast<double>(items);
  state.counters["scrolled"] = deepest;  // how far down the bag the drag reached, 0 to 1
  if (render) w.service<eng::RenderService>().setBackend(nullptr);
}

void BM_BagScreenFrame(benchmark::State& state) { bagFrame(state, false); }
void BM_BagScreenFrameRendered(benchmark::State& state) { bagFrame(state, true); }
void BM_RuneBagScreenFrame(benchmark::State& state) { bagFrame(state, false, true); }
void BM_RuneBagScreenFrameRendered(benchmark::State& state) { bagFrame(state, true, true); }
BENCHMARK(BM_BagScreenFrame)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuneBagScreenFrame)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuneBagScreenFrameRendered)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagScreenFrameRendered)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
