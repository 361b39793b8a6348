#pragma once
// An older item shape kept beside the records: no fields of its own, a slot enumeration equal to
// zb::s and an item holding the first ten fields of zb::zzb. Nothing loads, reads or writes it.
#include <cstdint>
#include <string>

#include "game/data/refs.h"

namespace game {

struct zzclass {
  enum class s : std::int32_t { 衣服 = 0, 武器 = 1, 裤子 = 2, 手套 = 3, 鞋子 = 4, 项链 = 5 };

  struct zzb {
    std::string name;
    std::int32_t 攻击 = 0;
    std::int32_t 吸血 = 0;
    std::int32_t 移动 = 0;
    std::int32_t 击退 = 0;
    std::int32_t 冷却 = 0;
    std::int32_t 护甲 = 0;
    SpriteRef tex = nullptr;
    zzclass::s s = zzclass::s::衣服;
    TemplateRef gobj = nullptr;

    bool operator==(const zzb&) const = default;
  };
};

}  // namespace game
