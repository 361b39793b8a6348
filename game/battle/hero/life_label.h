#pragma once
// The hero's life as a number beside its life bar, with the level the run has reached ("284  Lv 3").
// The level is one plus the upgrades picked since the run began.
#include "engine/scene/component.h"

namespace game {

struct MyData;

struct life_label : eng::ComponentOf<life_label> {
  MyData* md = nullptr;

  void update() override;
  int level() const { return level_; }

 private:
  int picksAtStart_ = -1;
  int shownLife_ = -1;
  int level_ = 1;
  int shownLevel_ = 0;
};

}  // namespace game
