/*
 * Shows life as a material fill and keeps the bar from flipping with its boss.
 */
#include "game/battle/boss/life_bar.h"

#include <cmath>

#include "engine/scene/entity.h"
#include "game/battle/looks.h"

namespace game::bossing {

void showLife(eng::Entity& bar, float life, float full) {
  setMaterialFloat(&bar, "_cull", full != 0 ? life / full : 0.0f);
}

void keepUnmirrored(eng::Entity& bar) {
  eng::Transform& t = bar.transform();
  const eng::Transform* above = t.parent();
  eng::Vec3 s = t.localScale();
  // Under a parent mirrored to -1, a bar scale of 0.5 becomes -0.5 and the signs cancel. Starting
  // from the absolute value keeps repeated calls from flipping it back.
  float x = above && above->lossyScale().x < 0 ? -std::abs(s.x) : std::abs(s.x);
  if (x != s.x) t.setLocalScale(eng::Vec3(x, s.y, s.z));
}

}  // namespace game::bossing
