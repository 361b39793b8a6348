// artsheet: draws every generated sprite into one PNG, each with its key underneath, to look at the art.
//   artsheet OUT.png [PREFIX]   (only keys starting with PREFIX)
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "content/art/art.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/art.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sdl_draw.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artsheet OUT.png [PREFIX]\n");
    return 2;
  }
  std::string prefix = argc > 2 ? argv[2] : "";
  // Has to run before the keys are listed below, or the game's drawings would not be among them.
  content::art::registerArt();
  eng::World world;
  std::vector<std::string> keys;
  for (auto& k : eng::art::keys())
    if (k.rfind(prefix, 0) == 0) keys.push_back(k);
  const int cols = 6;
  const float cell = 1080.0f / cols;
  // The canvas is 1080 wide; the sheet is as tall as the keys need, in pages of 1920.
  std::string why;
  auto backend = eng::SdlBackend::offscreen(1080, 1920, world.log(), &why);
  if (!backend) {
    std::fprintf(stderr, "artsheet: %s\n", why.c_str());
    return 1;
  }
  // With cells 180 wide and 190 high, 1920 / 190 gives 10 whole rows, so a page holds 60 sprites.
  int perPage = cols * static_cast<int>(1920 / (cell + 10));
  // Rounds up: 60 keys make one page, 61 make two.
  int pages = static_cast<int>((keys.size() + perPage - 1) / perPage);
  // At least one page is drawn, so a prefix that matches nothing still writes an empty sheet.
  for (int page = 0; page < std::max(pages, 1); ++page) {
    backend->beginFrame(eng::Color::hex(0x2A2F3A));
    auto& s = backend->screen();
    for (int i = page * perPage; i < std::min<int>((page + 1) * perPage, keys.size()); ++i) {
      int j = i - page * perPage;
      // y grows upwards, so rows are counted down from the top: row 0 starts at 1730 and row 9 at
      // 20. That is why the label, at y + 4, sits under the picture at y + 30.
      float x = (j % cols) * cell, y = 1920 - (j / cols + 1) * (cell + 10);
      s.panel({x + 4, y + 4, cell - 8, cell + 2}, eng::PanelStyle{eng::Color::hex(0x3A4050), eng::Color::hex(0x30343F)});
      eng::ImageStyle fit;
      fit.preserveAspect = true;
      s.image(world.assets().sprite(keys[i]), {x + 14, y + 30, cell - 28, cell - 28}, fit);
      eng::TextStyle label;
      label.size = 20;
      label.outline = 2;
      s.text(keys[i], {x, y + 4, cell, 26}, label);
    }
    backend->endFrame();
    std::string out = argv[1];
    // Takes the last four characters to be the extension: art.png becomes art-1.png, art-2.png and
    // so on. A single page keeps the name as given.
    if (pages > 1) out = out.substr(0, out.size() - 4) + "-" + std::to_string(page + 1) + ".png";
    if (!backend->savePng(out, &why)) {
      std::fprintf(stderr, "artsheet: %s\n", why.c_str());
      return 1;
    }
    std::printf("%s\n", out.c_str());
  }
  return 0;
}
