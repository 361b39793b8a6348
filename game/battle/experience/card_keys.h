#pragma once
// The level-up cards from the keyboard or a pad: 1, 2 and 3 pick a card at once; left/right (and
// up/down) move a highlight between the shown cards and Enter (a pad's A) picks the highlighted one.
// A pick goes through the card's own button and tap handler, exactly as a tap would, so keys pressed before
// the cards can be read pick nothing.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/core/color.h"
#include "engine/ui/events.h"

namespace game {

struct card_keys : eng::ComponentOf<card_keys> {
  eng::Ref<eng::Entity> cards[3];  // the card roots, top to bottom, each with a button
  int lit = 0;                     // the highlighted card

  // The tint a highlighted card's button rests in.
  static constexpr eng::Color kLit{1.0f, 0.82f, 0.36f, 1.0f};

  void onEnable() override;
  void update() override;
  // Handles one key; true when it did something.
  bool key(eng::ui::Key k);

 private:
  bool shown(int i) const;
  void step(int by);
  void paint();
};

}  // namespace game
