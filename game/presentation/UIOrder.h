#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"

namespace game {

// Draw order of a UI panel that holds particle effects: its canvas sorts on its own at `_sortingOrder`, and
// every particle renderer under it (inactive ones too) draws at the same order, so the effects sit above
// lower panels and below higher ones.
struct UIOrder : eng::ComponentOf<UIOrder> {
  int _sortingOrder = 0;
  eng::Ref<eng::ui::Canvas> _canvas;

  int sortingOrder() const { return _sortingOrder; }
  // A different value is stored and applied; the same value does nothing.
  void sortingOrder(int value);
  // The canvas on this entity, added when there is none.
  eng::ui::Canvas& canvas();
  void Refresh();
};

}  // namespace game
