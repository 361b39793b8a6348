#pragma once
// The run state: the battle run in progress. Lives in memory only, for the whole process.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/refs.h"

namespace game {

struct MyData {
  // One of the twelve upgrade entries (index 0 火焰 to 11 冷却).
  struct Sskill {
    std::string name;
    std::int32_t lv = 0;
    bool lvup = false;  // maxed: the level-up draw skips it
    SpriteRef tex = nullptr;

    bool operator==(const Sskill&) const = default;

    template <class Self, class V>
    static void fields(Self& r, V&& v) {
      v("name", r.name);
      v("lv", r.lv);
      v("lvup", r.lvup);
      v("tex", r.tex);
    }
  };

  // Entry indexes, fixed by the code that reads them.
  enum Entry : int {
    火焰 = 0, 飞标, 导弹, 飞轮, 光圈, 毒圈, 石弹, 移动速度, 攻击力, 吸血, 击退, 冷却, entryCount
  };

  std::int32_t allskill = 0;
  std::vector<std::string> allnmae;
  std::vector<std::int32_t> lv;
  std::vector<Sskill> cccc;
  float 生命 = 0;
  std::int32_t 生命上限 = 0;
  float 经验上线 = 1;
  float 经验值 = 0;
  float boss生命 = 0;
  std::int32_t 时间 = 0;

  template <class Self, class V>
  static void fields(Self& r, V&& v) {
    v("allskill", r.allskill);
    v("allnmae", r.allnmae);
    v("lv", r.lv);
    v("cccc", r.cccc);
    v("生命", r.生命);
    v("生命上限", r.生命上限);
    v("经验上线", r.经验上线);
    v("经验值", r.经验值);
    v("boss生命", r.boss生命);
    v("时间", r.时间);
  }
};

// The entry words in index order; the level-up cards compare against them.
inline constexpr const char* kEntryWords[MyData::entryCount] = {
    "火焰", "飞标", "导弹", "飞轮", "光圈", "毒圈", "石弹", "移动速度", "攻击力", "吸血", "击退", "冷却"};

}  // namespace game
