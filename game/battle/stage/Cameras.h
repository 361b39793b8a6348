#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Battle camera on the wide arena: jumps to the hero every frame, clamped so the view stays inside.
struct Cameras : eng::ComponentOf<Cameras> {
  eng::Ref<eng::Entity> a;
  void start() override;
  void update() override;
};

// The same on a narrow corridor arena.
struct Cameras1 : eng::ComponentOf<Cameras1> {
  eng::Ref<eng::Entity> a;
  void start() override;
  void update() override;
};

}  // namespace game
