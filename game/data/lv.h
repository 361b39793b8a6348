#pragma once
// The player level table: thresholds, and a working copy of the profile's level and experience.
#include <cstdint>
#include <vector>

namespace game {

struct lv {
  struct LVV {
    std::int32_t lv = 0;  // experience at which this level is left for the next

    bool operator==(const LVV&) const = default;

    template <class Self, class V>
    static void fields(Self& r, V&& v) {
      v("lv", r.lv);
    }
  };

  std::int32_t LV = 0;
  std::int32_t LVint = 0;
  std::vector<LVV> LV1;

  template <class Self, class V>
  static void fields(Self& r, V&& v) {
    v("LV", r.LV);
    v("LVint", r.LVint);
    v("LV1", r.LV1);
  }
};

}  // namespace game
