#pragma once
#include <string>

#include "engine/gui/gui.h"
#include "engine/scene/component.h"

namespace eng::gui {

// A small window that uses every GUI call: put it in any scene to see the GUI bridge work (drag it by its
// top strip, press the button, flip the toggle, scroll the list). Its labels are Chinese on purpose.
class TestWindow final : public ComponentOf<TestWindow> {
 public:
  int windowId = 77;
  Rect rect{60, 160, 640, 720};
  int clicks = 0;
  bool flag = false;
  Vec2 scroll{0.0f};

  void start() override;
  void onGUI() override;

 private:
  std::string line_;  // reused between passes
};

}  // namespace eng::gui
