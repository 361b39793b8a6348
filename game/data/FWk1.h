#pragma once
// The rune catalogue and the rune item it holds (also the type of the profile's sockets and rune bag).
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/item_stats.h"
#include "game/data/refs.h"

namespace game {

struct FWk1 {
  enum class 品质 : std::int32_t { 蓝 = 0, 紫 = 1, 橙 = 2, 红 = 3 };

  // A rune. Unlike the equipment item it has no slot, and gobj comes straight after tex.
  struct zzb : item_stats {
    std::string name;
    SpriteRef tex = nullptr;
    LookRef gobj;
    std::string 词条;
    FWk1::品质 品质 = FWk1::品质::蓝;
    bool 安装 = false;  // in a socket: the socket holds a rune
    std::int32_t LV = 0;

    bool operator==(const zzb&) const = default;

    template <class Self, class V>
    static void fields(Self& r, V&& v) {
      v("name", r.name);
      statFields(r, v);
      v("tex", r.tex);
      v("gobj", r.gobj);
      v("词条", r.词条);
      v("品质", r.品质);
      v("安装", r.安装);
      v("LV", r.LV);
    }
  };

  std::vector<zzb> a;

  template <class Self, class V>
  static void fields(Self& r, V&& v) {
    v("a", r.a);
  }
};

}  // namespace game
