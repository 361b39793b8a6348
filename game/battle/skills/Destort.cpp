/*
 * Both updates add the frame's delta to t1 and act only once it strictly exceeds T.
 */
#include "game/battle/skills/Destort.h"

#include "engine/scene/world.h"

namespace game {

void Destort::update() {
  t1 += world().time().deltaTime;
  if (t1 > T) world().destroy(entity());
}

void Destort_f::update() {
  t1 += world().time().deltaTime;
  if (t1 > T) transform().setLocalScale(eng::Vec3(0.0f));
}

}  // namespace game
