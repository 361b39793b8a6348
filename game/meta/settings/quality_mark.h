#pragma once
// The colour-blind aid on an item's or a rune's frame: while the player has quality marks on, the quality
// shows as a letter in the frame's corner (蓝 B, 紫 P, 橙 O, 红 R) and as a border pattern of its own
// (blue a thin line, purple a dashed line, orange a double line, red a thick line with corner ticks), beside
// the colour. It sits on its own element over the frame and lets the pointer through.
#include <functional>

#include "engine/ui/graphics.h"

namespace game {

struct quality_mark : eng::ui::GraphicOf<quality_mark> {
  quality_mark() { raycastTarget = false; }

  // The quality shown now: 0..3 (蓝 紫 橙 红), or -1 for none (an empty cell).
  std::function<int()> quality;

  static constexpr const char* kLetters[4] = {"B", "P", "O", "R"};
  // The letter shown now, or "" (marks off, or no quality).
  const char* letter() const { return shown_ >= 0 && shown_ < 4 ? kLetters[shown_] : ""; }
  int shown() const { return shown_; }

  void lateUpdate() override;
  void draw(eng::ScreenDraw& draw, const eng::ui::Placement& where) const override;

 private:
  int shown_ = -1;
};

}  // namespace game
