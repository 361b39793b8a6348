#pragma once
// The result animation: plays the named animation of its entity's skeleton once, from the beginning, each
// time it is asked to (and once when it starts).
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct ui_spine : eng::ComponentOf<ui_spine> {
  std::string aa = "ender";                  // the animation to play
  eng::Ref<eng::SkeletonAnimation> a;        // found on the own entity each time it plays

  void start() override { vvv(); }
  void vvv();
};

}  // namespace game
