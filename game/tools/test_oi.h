#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;
struct zb;

// The reset the restore code runs: as `test`, but the gift-pack flags go back to the default's too, so every
// pack can be claimed again.
struct test_oi : eng::ComponentOf<test_oi> {
  MyData* md = nullptr;
  eng::Ref<eng::Entity> save;
  game::zb* zb = nullptr;
  game::zb* zb1 = nullptr;  // the default profile

  void gmaeover();
  void desdir();
};

}  // namespace game
