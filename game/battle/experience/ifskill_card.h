#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/events.h"

namespace game {

struct ifskill;

// One level-up card as a button: a tap picks it only when the press began on this card once the panel had
// been open long enough to read it. A finger still held from steering never picks: its press began
// elsewhere, before the panel opened.
struct ifskill_card : eng::ComponentOf<ifskill_card>, eng::ui::PointerDownHandler, eng::ui::PointerClickHandler {
  eng::Ref<ifskill> panel;
  int card = 0;  // 0, 1 or 2

  void onPointerDown(const eng::ui::PointerEvent& e) override;
  void onPointerClick(const eng::ui::PointerEvent& e) override;

 private:
  bool armed_ = false;  // the current press began while the cards were readable
};

}  // namespace game
