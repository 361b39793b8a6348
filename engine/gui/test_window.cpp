/*
 * Draws one window per pass and stores the rectangle, toggle and scroll position that the calls
 * return, to hand them back on the next pass.
 */
#include "engine/gui/test_window.h"

#include "engine/scene/world.h"

namespace eng::gui {

// onGUI() is called from the pass that GuiSystem's constructor registers, so the system has to
// exist first.
void TestWindow::start() { use(world()); }

void TestWindow::onGUI() {
  Gui& g = gui(world());
  rect = g.window(windowId, rect, "界面测试 GUI", [&] {
    g.dragWindow(Rect{0, 0, 10000, 44});
    g.label("中文标签：你好，火焰！");
    g.beginRow();
    if (g.button("按钮", 200, 60)) ++clicks;
    line_ = "点击次数：" + std::to_string(clicks);
    g.label(line_);
    g.endRow();
    flag = g.toggle(flag, "开关");
    g.beginBox();
    g.setContentColor(flag ? Color::hex(0x7CFC7C) : Color::hex(0xB0B0B0));
    g.label(flag ? "已打开" : "已关闭");
    g.setContentColor(Color{});
    g.endBox();
    scroll = g.beginScrollView(scroll, 240);
    for (int i = 1; i <= 20; ++i) {
      line_ = "第 " + std::to_string(i) + " 行";
      g.label(line_);
    }
    g.endScrollView();
  });
}

}  // namespace eng::gui
