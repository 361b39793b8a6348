/*
 * Flies a bullet along a direction fixed at start, at a speed read from a curve over its age.
 */
#include "game/battle/hazards/guai_danmu2.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/paths.h"

namespace game {

void guai_danmu2::start() { s = transform().forward(); }

void guai_danmu2::update() {
  float dt = world().time().deltaTime;
  time += dt;
  transform().setLocalPosition(transform().localPosition() + s * a.evaluate(time) * dt * speed);
}

}  // namespace game
