#pragma once
#include "game/data/zb.h"

namespace game {

// The six stat totals the battle reads, summed at run start from the level, the six equipped slots and the
// ten rune sockets (every record as it stands, occupied or not).
struct StatTotals {
  std::int32_t 攻击 = 0, 吸血 = 0, 移动 = 0, 击退 = 0, 冷却 = 0, 护甲 = 0;
  bool operator==(const StatTotals&) const = default;
};

// The hero's rule: items give attack and life steal; runes give everything, with factors and caps.
StatTotals heroTotals(const zb& profile);
// The title-screen hero's rule: plain sums over the six equipped items, no factors, caps, level or runes.
StatTotals plainItemTotals(const zb& profile);
void storeTotals(zb& profile, const StatTotals& t);

// The equipped slots in the order the hero puts their looks on.
inline constexpr zb::zzb zb::*kLookOrder[] = {&zb::武器, &zb::手套, &zb::裤子, &zb::鞋子, &zb::项链, &zb::衣服};

}  // namespace game
