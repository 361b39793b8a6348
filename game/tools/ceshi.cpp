/*
 * Forces test values into the battle data while its panel runs. Each update rewrites both life
 * values and the time, then copies every dropdown it can reach into the matching skill level.
 */
#include "game/tools/ceshi.h"

#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "game/battle/skills/skilll.h"
#include "game/data/MyData.h"

namespace game {

void ceshi::update() {
  if (!mmd) return;
  mmd->生命 = 100;
  mmd->boss生命 = 100;
  mmd->时间 = 0;
  for (int k = 0; k < kSkills; ++k) {
    eng::Entity* e = u1[static_cast<std::size_t>(k)].get();
    auto* d = e ? e->get<eng::ui::Dropdown>() : nullptr;
    if (d && static_cast<std::size_t>(k) < mmd->cccc.size()) mmd->cccc[static_cast<std::size_t>(k)].lv = d->value();
  }
}

void ceshi::setSkill(int k, eng::Entity* dropdown) {
  auto* d = dropdown ? dropdown->get<eng::ui::Dropdown>() : nullptr;
  // The cast turns a negative k into a huge index, so the size test refuses that as well.
  if (!mmd || !d || static_cast<std::size_t>(k) >= mmd->cccc.size()) return;
  mmd->cccc[static_cast<std::size_t>(k)].lv = d->value();
}

void ceshi::spawn(int k) {
  if (k < 0 || k >= kSpawns) return;
  if (eng::Entity* tpl = g[static_cast<std::size_t>(k)].get()) world().instantiate(tpl, entity());
}

void ceshi::ssss() {
  if (!a) return;
  if (auto* loadout = a->get<skilll>()) loadout->ffaa();
}

}  // namespace game
