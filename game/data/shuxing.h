#pragma once
// A stat block declared with the game's records; nothing loads, reads or writes it.
#include <cstdint>

namespace game {

struct shuxing {
  std::int32_t 生命上限 = 0;
  std::int32_t 冷却 = 0;
  std::int32_t 吸血 = 0;
  std::int32_t 攻击力 = 0;
  std::int32_t 移动速度 = 0;

  bool operator==(const shuxing&) const = default;
};

}  // namespace game
