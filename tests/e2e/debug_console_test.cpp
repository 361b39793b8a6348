// The debug console on a real stage, drawn by the software renderer through Dear ImGui and opened with a
// press on its frame-rate button, as a developer's finger would.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/ui/ui_system.h"
#include "game/tools/Debugger.h"
#include "game/tools/debug_console.h"
#include "support/fixture.h"

namespace {

class DebugConsoleShot : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.service<game::DebugConsole>();
    world.loadScene("stage1");
    std::string why;
    backend = eng::SdlBackend::offscreen(1080, 1920, world.log(), &why);
    ASSERT_TRUE(backend) << why;
    world.service<eng::RenderService>().setBackend(backend.get());
    world.setRenderEnabled(true);
  }
  void TearDown() override { world.service<eng::RenderService>().setBackend(nullptr); }

  // Bright, near-white pixels (text) inside a GUI-space rectangle of the frame.
  int textPixels(int x0, int y0, int x1, int y1) {
    SDL_Surface* s = backend->readPixels();
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        n += p[0] > 200 && p[1] > 200 && p[2] > 200;
      }
    SDL_FreeSurface(s);
    return n;
  }
  std::string save(const char* name) {
    const char* keep = std::getenv("HUOYAN_RENDER_PNG_DIR");
    std::string path = (keep ? std::string(keep) : dir.str()) + "/" + name;
    std::string why;
    EXPECT_TRUE(backend->savePng(path, &why)) << why;
    return path;
  }
  static eng::Vec2 canvas(eng::Vec2 gui) { return eng::Vec2(gui.x, eng::kCanvasHeight - gui.y); }

  std::unique_ptr<eng::SdlBackend> backend;
};

TEST_F(DebugConsoleShot, APressOpensTheConsoleOnTheCapturedLines) {
  frames(3);
  auto* dbg = world.find("Debugger")->get<game::Debugger>();
  ASSERT_TRUE(dbg);
  world.log().warning("a line for the console");
  frames(2);
  int shrunk = textPixels(500, 600, 1080, 860);
  save("debug-shrunk.png");

  // The frame-rate button sits just under the title bar, at the window's left.
  eng::Vec2 button(dbg->_windowRect.x + 40, dbg->_windowRect.y + 78);
  auto& ui = eng::ui::ui(world);
  ui.pointerMove(canvas(button));
  frames(1);
  ui.pointerDown(canvas(button));
  ui.pointerUp(canvas(button));
  frames(3);
  ASSERT_TRUE(dbg->_expansion) << "the press reached the button";
  EXPECT_EQ(dbg->_windowRect.w, 600);
  frames(2);
  save("debug-console.png");
  EXPECT_GT(textPixels(500, 600, 1080, 860), shrunk + 500) << "the expanded page shows lines of text";
  bool sawScene = false;
  for (auto& d : dbg->_logInformations) sawScene |= d.message == "a line for the console";
  EXPECT_TRUE(sawScene);
  EXPECT_EQ(dbg->_warningLogCount, 1);
}

}  // namespace
