// The UI's per-frame work for a full bag screen: layout, a pointer hit test and drawing (to the null screen).
#include <benchmark/benchmark.h>

#include "engine/render/screen_draw.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

// A canvas with a scrolling grid of `cells` bag cells, each a button with an icon and a count label.
struct BagScreen {
  eng::World world;
  explicit BagScreen(int cells) {
    world.log().setEcho(false);
    auto& root = world.create("Canvas");
    root.add<eng::ui::Canvas>();
    root.add<eng::ui::Element>();
    auto& view = world.create("view", &root);
    view.add<eng::ui::Element>().stretch(40, 200, 40, 300);
    view.add<eng::ui::Image>();
    view.add<eng::ui::Clip>();
    auto& content = world.create("content", &view);
    auto& ce = content.add<eng::ui::Element>();
    ce.anchorMin = {0, 1};
    ce.anchorMax = {1, 1};
    ce.pivot = {0.5f, 1};
    ce.sizeDelta = {0, 0};
    content.add<eng::ui::Grid>().cellSize = {180, 180};
    view.add<eng::ui::ScrollView>().content = &content;
    for (int i = 0; i < cells; ++i) {
      auto& cell = world.create("cell", &content);
      cell.add<eng::ui::Element>();
      cell.add<eng::ui::Image>();
      cell.add<eng::ui::Button>();
      auto& count = world.create("count", &cell);
      count.add<eng::ui::Element>().stretch(8, 8, 8, 120);
      count.add<eng::ui::Text>().text = "x" + std::to_string(i);
    }
    world.step(1.0f / 60);
  }
};

void BM_UiLayoutHitAndDraw(benchmark::State& state) {
  BagScreen s(static_cast<int>(state.range(0)));
  auto& ui = eng::ui::ui(s.world);
  eng::NullScreenDraw draw;
  for (auto _ : state) {
    ui.layout();
    benchmark::DoNotOptimize(ui.hit({540, 1200}));
    draw.clear();
    ui.draw(draw);
  }
  state.counters["elements"] = static_cast<double>(2 * state.range(0));
}
BENCHMARK(BM_UiLayoutHitAndDraw)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
