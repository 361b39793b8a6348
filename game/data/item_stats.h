#pragma once
// The six stats every item carries: equipment, runes and the older item shape alike.
#include <cstdint>

namespace game {

struct item_stats {
  std::int32_t 攻击 = 0;  // attack
  std::int32_t 吸血 = 0;  // life steal
  std::int32_t 移动 = 0;  // move speed
  std::int32_t 击退 = 0;  // knockback
  std::int32_t 冷却 = 0;  // cooldown
  std::int32_t 护甲 = 0;  // armour

  bool operator==(const item_stats&) const = default;

  // The six as the save file names them, in its order; for any record with these fields (the profile's
  // totals too).
  template <class Self, class V>
  static void statFields(Self& r, V&& v) {
    v("攻击", r.攻击);
    v("吸血", r.吸血);
    v("移动", r.移动);
    v("击退", r.击退);
    v("冷却", r.冷却);
    v("护甲", r.护甲);
  }
};

}  // namespace game
