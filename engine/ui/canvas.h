#pragma once
#include "engine/scene/component.h"

namespace eng::ui {

// A drawing surface for UI elements: its entity's subtree is drawn over the world, in screen space. A root
// canvas covers the whole reference canvas (1080 x 1920 canvas pixels, which the renderer fits to the
// window's 9:16 area). Root canvases are drawn by sortingOrder (then creation order), higher over lower, and
// the higher one is hit first by the pointer.
//
// A canvas inside another canvas is part of its parent's drawing, at its place in the hierarchy, unless
// overrideSorting is on: then it sorts among the root canvases by its own sortingOrder (a popup list, a
// panel that must stay over its siblings).
class Canvas final : public ComponentOf<Canvas> {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  // Off: the canvas is drawn but the pointer passes through it.
  bool receivesPointer = true;
  // Editor-style flags kept with the canvas; 8 marks one that tools must not edit (no editor reads them yet).
  int hideFlags = 0;
  static constexpr int kNotEditable = 8;

  // A root canvas draws on its own; a nested one without the override is drawn by its parent.
  bool isRoot() const;
  // The nearest canvas above this entity (itself excluded), or null.
  static Canvas* parentCanvasOf(const Entity& e);

  void start() override;
  void onDestroy() override;
};

}  // namespace eng::ui
