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

  static constexpr float kAutoPickAfter = 110;

  void aaaaaaaaa() { pick(g); }
  void aaaaaaaaa1() { pick(g1); }
  void aaaaaaaaa2() { pick(g2); }
  void update() override;

 private:
  void pick(const eng::Ref<eng::Entity>& card);
};

}  // namespace game
