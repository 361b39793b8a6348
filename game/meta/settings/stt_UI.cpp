#include "game/meta/settings/stt_UI.h"

#include "engine/scene/world.h"
#include "engine/ui/widgets.h"
#include "game/meta/save_path.h"

namespace game {

bool stt_UI::toggleState() const {
  const auto* t = entity().get<eng::ui::Toggle>();
  return t && t->isOn;
}

// A setting held only in memory is lost at the next read of the file (every return to the start
// screen) or when the app closes, so each change is saved at once.
void stt_UI::keep() { saveByName(world()); }

void stt_UI::音效() {
  if (!zb) return;
  zb->音效 = toggleState();
  keep();
}

void stt_UI::音乐() {
  if (!zb) return;
  zb->背景音乐 = toggleState();
  keep();
}

void stt_UI::摇杆() {
  if (!zb) return;
  zb->摇杆 = toggleState();
  keep();
}

void stt_UI::update() {
  // After every start step of the scene, the start screen's included: the file has been read.
  if (synced_ || !zb) return;
  synced_ = true;
  auto* t = entity().get<eng::ui::Toggle>();
  if (!t) return;
  switch (shows) {
    case flag::音效: t->setIsOnWithoutNotify(zb->音效); break;
    case flag::音乐: t->setIsOnWithoutNotify(zb->背景音乐); break;
    case flag::摇杆: t->setIsOnWithoutNotify(zb->摇杆); break;
    case flag::none: break;
  }
}

}  // namespace game
