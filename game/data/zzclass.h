#pragma once
// An older item shape kept beside the records: no fields of its own, a slot enumeration equal to
// zb::s and an item holding the first ten fields of zb::zzb. Nothing loads, reads or writes it.
#include <cstdint>
#include <string>

#include "game/data/item_stats.h"
#include "game/data/refs.h"

namespace game {

struct zzclass {
  enum class s : std::int32_t { 衣服 = 0, 武器 = 1, 裤子 = 2, 手套 = 3, 鞋子 = 4, 项链 = 5 };

  struct zzb : item_stats {
    std::string name;
    SpriteRef tex = nullptr;
    zzclass::s s = zzclass::s::衣服;
    TemplateRef gobj = nullptr;

    bool operator==(const zzb&) const = default;
  };
};

}  // namespace game
