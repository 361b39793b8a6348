#pragma once
// The talent table: named talents the player can mark as taken. Not saved.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct TIanFuData {
  struct tianfu {
    std::string name;
    bool lvup = false;  // taken

    bool operator==(const tianfu&) const = default;

    template <class Self, class V>
    static void fields(Self& r, V&& v) {
      v("name", r.name);
      v("lvup", r.lvup);
    }
  };

  std::vector<tianfu> tf;
  std::int32_t num = 0;

  template <class Self, class V>
  static void fields(Self& r, V&& v) {
    v("tf", r.tf);
    v("num", r.num);
  }
};

}  // namespace game
