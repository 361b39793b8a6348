#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// A tether between `a` and `a1`, drawn by its line renderer with points relative to its own place; it turns
// its x scale by the hero's side every frame.
struct line : eng::ComponentOf<line> {
  eng::Ref<eng::Entity> a;
  eng::Ref<eng::Entity> a1;
  void update() override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
