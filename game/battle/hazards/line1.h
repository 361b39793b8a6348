#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// A tether from its own place to the entity named "rtsda"; it goes away with its anchor `a`.
struct line1 : eng::ComponentOf<line1> {
  eng::Ref<eng::Entity> a;
  static constexpr const char* kTiedTo = "rtsda";
  void update() override;
};

}  // namespace game
