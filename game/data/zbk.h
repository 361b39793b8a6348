#pragma once
// The equipment catalogue: item templates that drops, chests and the sweep copy from.
#include <vector>

#include "game/data/zb.h"

namespace game {

struct zbk {
  std::vector<::game::zb::zzb> zb;  // entries 0 to 99 are the run-end drop pool

  template <class Self, class V>
  static void fields(Self& r, V&& v) {
    v("zb", r.zb);
  }
};

}  // namespace game
