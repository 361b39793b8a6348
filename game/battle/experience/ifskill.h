#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

// The level-up panel: three cards bound to the pick operations, and a long-wait auto pick of card 1.
struct ifskill : eng::ComponentOf<ifskill> {
  eng::Ref<eng::Entity> g, g1, g2;  // the cards' text elements
  MyData* m = nullptr;
  float time = 0;
  float shown = 0;  // real seconds the panel has been open

  static constexpr float kAutoPickAfter = 110;
  // A press that begins sooner than this after the panel opens was meant for the joystick, not for a card
  // the player has not read yet.
  static constexpr float kReadTime = 0.3f;

  void aaaaaaaaa() { pick(g); }
  void aaaaaaaaa1() { pick(g1); }
  void aaaaaaaaa2() { pick(g2); }
  // Whether a press beginning now may pick a card.
  bool readable() const;
  // Card 0, 1 or 2 tapped by a press that began while the cards were readable.
  void tapped(int card);
  void update() override;

 private:
  void pick(const eng::Ref<eng::Entity>& card);
};

}  // namespace game
