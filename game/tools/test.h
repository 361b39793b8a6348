#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;
struct zb;

// A developer's reset: kills the boss (the run ends in a paid victory), or puts the default profile back
// while keeping the gift-pack flags.
struct test : eng::ComponentOf<test> {
  MyData* md = nullptr;
  eng::Ref<eng::Entity> save;
  game::zb* zb = nullptr;
  game::zb* zb1 = nullptr;  // the default profile

  void gmaeover();
  void desdir();
};

}  // namespace game
