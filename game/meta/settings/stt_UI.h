#pragma once
// Writes one settings toggle into the profile. Each of the three toggles carries its own and binds
// the matching operation to its change.
#include "engine/scene/component.h"
#include "game/data/zb.h"

namespace game {

struct stt_UI : eng::ComponentOf<stt_UI> {
  // Which flag the toggle on this entity stands for: it is set from that flag once the screen's
  // profile has been read, so the switch shows what the profile holds.
  enum class flag : int { none, 音效, 音乐, 摇杆 };

  ::game::zb* zb = nullptr;  // the profile
  flag shows = flag::none;

  void 音效();
  void 音乐();
  void 摇杆();

  void update() override;

 private:
  bool toggleState() const;
  void keep();
  bool synced_ = false;
};

}  // namespace game
