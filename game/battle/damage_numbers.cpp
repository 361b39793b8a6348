#include "game/battle/damage_numbers.h"

#include <string>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/battle/shown_text.h"
#include "game/meta/settings/readability_settings.h"

namespace game {

bool HitScale::count(float damage) {
  const bool large = !any_ || damage >= kLarge * mean_;
  mean_ = any_ ? mean_ + (damage - mean_) * kFollow : damage;
  any_ = true;
  return large;
}

eng::Entity* showDamageNumber(eng::World& w, eng::Entity* numberTemplate, int shown, float damage, eng::Vec3 at) {
  const bool large = w.service<HitScale>().count(damage);
  if (!numberTemplate || !readability(w).showsNumber(large)) return nullptr;
  // The number is written into the template, then copied: the copy carries it.
  setShownText(*numberTemplate, std::to_string(shown));
  eng::Entity* copy = w.instantiate(numberTemplate, at, eng::identityQuat());
  // Large text makes the numbers larger too (the copy is renewed at the template's scale).
  const float scale = readability(w).textScale();
  if (copy && scale != 1.0f) copy->transform().setLocalScale(copy->transform().localScale() * scale);
  return copy;
}

}  // namespace game
