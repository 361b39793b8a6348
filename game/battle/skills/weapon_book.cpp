/*
 * Answers questions about the weapon table: damage, cooldown and the text for the next level. All
 * three go through find(), so a weapon or level outside the table yields zero or an empty string
 * instead of a bad index.
 */
#include "game/battle/skills/weapon_book.h"

#include <algorithm>

#include "game/battle/experience/LengQUe.h"
#include "game/battle/skills/skill_common.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"

namespace game {

const WeaponBook::Level* WeaponBook::find(int weapon, int level) const {
  if (weapon < 0 || weapon >= kWeapons || level < 1 || level > kLevels) return nullptr;
  return &levels_[weapon][level - 1];
}

int WeaponBook::damagePerHit(int weapon, int level, const MyData* md, const zb* profile) const {
  const Level* l = find(weapon, level);
  if (!l) return 0;
  // Each upgrade level adds one flat point: base 10, three upgrades and a profile total of 5 give
  // 18.
  int upgrades = md && int(md->cccc.size()) > MyData::攻击力 ? md->cccc[MyData::攻击力].lv : 0;
  return l->damage + upgrades + (profile ? profile->攻击 : 0);
}

float WeaponBook::cooldown(int weapon, int level, const MyData* md) const {
  const Level* l = find(weapon, level);
  if (!l) return 0;
  const float cd = float(cooldownLevel(md));
  // At cooldown level 2, a default weapon with interval 2 gets 1.6, while the darts get 0.6 after
  // their extra second.
  switch (weapon) {
    case MyData::飞轮: return std::max(l->interval - cd, LengQUe::kShortestCycle);  // a second a level
    case MyData::毒圈: return std::max(l->interval - 0.15f * cd, skill::kIntervalFloor);
    // The darts' launcher may fire a second early on any frame, and nearly always does.
    case MyData::飞标: return std::max(std::max(l->interval - 0.2f * cd, skill::kIntervalFloor) - 1.0f, skill::kIntervalFloor);
    default: return std::max(l->interval - 0.2f * cd, skill::kIntervalFloor);
  }
}

std::string WeaponBook::nextLine(int weapon, int level) const {
  // Tested before the lookup, so level 5 never announces the sixth level.
  if (level >= kTopCardLevel) return "已满级";
  const Level* next = find(weapon, level + 1);
  if (!next) return {};
  return "下一级：" + next->adds;
}

}  // namespace game
