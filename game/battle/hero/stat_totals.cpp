/*
 * Sums the profile's stats under two rules and writes the result back. Both rules run one sum
 * template over fixed tables of member pointers, so a slot counts only if it is in its table. The
 * sums leave the profile untouched until storeTotals is called.
 */
#include "game/battle/hero/stat_totals.h"

#include <algorithm>

namespace game {
namespace {

template <class Record, std::size_t N>
std::int32_t sum(const zb& p, Record zb::*const (&slots)[N], std::int32_t item_stats::*field) {
  std::int32_t total = 0;
  for (auto slot : slots) total += (p.*slot).*field;
  return total;
}

constexpr zb::zzb zb::*kItems[] = {&zb::衣服, &zb::武器, &zb::裤子, &zb::手套, &zb::鞋子, &zb::项链};
constexpr FWk1::zzb zb::*kRunes[] = {&zb::FW1, &zb::FW2, &zb::FW3, &zb::FW4, &zb::FW5,
                                     &zb::FW6, &zb::FW7, &zb::FW8, &zb::FW9, &zb::FW10};

// A factor times an integer sum, as a 32-bit float, truncated toward zero.
std::int32_t scaled(float factor, std::int32_t sum) { return static_cast<std::int32_t>(factor * static_cast<float>(sum)); }

}  // namespace

StatTotals heroTotals(const zb& p) {
  StatTotals t;
  t.攻击 = sum(p, kItems, &zb::zzb::攻击) + 4 * p.lv + sum(p, kRunes, &FWk1::zzb::攻击);
  // Items and runes are truncated separately: sums of 4 and 4 give 0 + 0, though 8 together would
  // give 1.
  t.吸血 = scaled(0.2f, sum(p, kItems, &zb::zzb::吸血)) + scaled(0.2f, sum(p, kRunes, &FWk1::zzb::吸血));
  t.移动 = std::min(scaled(0.25f, sum(p, kRunes, &FWk1::zzb::移动)), 7);
  // The integer halving drops a remainder before the cap: 9 gives 4, and 10 or more gives 5.
  t.击退 = std::min(sum(p, kRunes, &FWk1::zzb::击退) / 2, 5);
  t.冷却 = std::min(scaled(0.01f, sum(p, kRunes, &FWk1::zzb::冷却)), 6);
  t.护甲 = sum(p, kRunes, &FWk1::zzb::护甲) + 2 * p.lv;
  return t;
}

StatTotals plainItemTotals(const zb& p) {
  StatTotals t;
  t.攻击 = sum(p, kItems, &zb::zzb::攻击);
  t.吸血 = sum(p, kItems, &zb::zzb::吸血);
  t.移动 = sum(p, kItems, &zb::zzb::移动);
  t.击退 = sum(p, kItems, &zb::zzb::击退);
  t.冷却 = sum(p, kItems, &zb::zzb::冷却);
  t.护甲 = sum(p, kItems, &zb::zzb::护甲);
  return t;
}

void storeTotals(zb& p, const StatTotals& t) {
  p.攻击 = t.攻击;
  p.吸血 = t.吸血;
  p.移动 = t.移动;
  p.击退 = t.击退;
  p.冷却 = t.冷却;
  p.护甲 = t.护甲;
}

}  // namespace game
