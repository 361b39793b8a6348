#pragma once
// The player profile: the one record the save file holds. Field order is the save file's member
// order, and the field names are its keys.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/FWk1.h"
#include "game/data/item_stats.h"
#include "game/data/refs.h"

namespace game {

struct zb {
  enum class s : std::int32_t { 衣服 = 0, 武器 = 1, 裤子 = 2, 手套 = 3, 鞋子 = 4, 项链 = 5 };
  enum class 品质 : std::int32_t { 蓝 = 0, 紫 = 1, 橙 = 2, 红 = 3 };

  // An equipment item. In an equipped slot, a present tex is what marks the slot as occupied.
  struct zzb : item_stats {
    std::string name;
    SpriteRef tex = nullptr;
    zb::s s = zb::s::衣服;
    LookRef gobj;
    std::string 词条;
    zb::品质 品质 = zb::品质::蓝;
    std::int32_t 装备等级 = 0;

    bool operator==(const zzb&) const = default;

    template <class Self, class V>
    static void fields(Self& r, V&& v) {
      v("name", r.name);
      statFields(r, v);
      v("tex", r.tex);
      v("s", r.s);
      v("gobj", r.gobj);
      v("词条", r.词条);
      v("品质", r.品质);
      v("装备等级", r.装备等级);
    }
  };

  // One gift pack's claim flag, by position in 礼包.
  struct lb {
    bool b = false;
    std::string name;

    bool operator==(const lb&) const = default;

    template <class Self, class V>
    static void fields(Self& r, V&& v) {
      v("b", r.b);
      v("name", r.name);
    }
  };

  std::vector<lb> 礼包;
  std::vector<zzb> a;  // the equipment bag
  std::int32_t lv = 0;
  std::int32_t lvint = 0;
  std::int32_t 体力 = 0;
  std::int32_t 天赋 = 0;
  std::int32_t 金币 = 0;
  zzb 衣服;
  zzb 武器;
  zzb 裤子;
  zzb 手套;
  zzb 鞋子;
  zzb 项链;
  std::int32_t 攻击 = 0;
  std::int32_t 吸血 = 0;
  std::int32_t 移动 = 0;
  std::int32_t 击退 = 0;
  std::int32_t 冷却 = 0;
  std::int32_t 护甲 = 0;
  FWk1::zzb FW1;
  FWk1::zzb FW2;
  FWk1::zzb FW3;
  FWk1::zzb FW4;
  FWk1::zzb FW5;
  FWk1::zzb FW6;
  FWk1::zzb FW7;
  FWk1::zzb FW8;
  FWk1::zzb FW9;
  FWk1::zzb FW10;
  std::vector<FWk1::zzb> FWFK;  // the rune bag
  bool 装备格 = true;
  std::int32_t 体力值 = 0;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t year = 0;
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t syear = 0;
  std::int32_t sday = 0;
  std::int32_t smonth = 0;
  std::int32_t shour = 0;
  bool 背景音乐 = true;
  bool 音效 = true;
  bool 摇杆 = true;

  bool operator==(const zb&) const = default;

  template <class Self, class V>
  static void fields(Self& r, V&& v) {
    v("礼包", r.礼包);
    v("a", r.a);
    v("lv", r.lv);
    v("lvint", r.lvint);
    v("体力", r.体力);
    v("天赋", r.天赋);
    v("金币", r.金币);
    v("衣服", r.衣服);
    v("武器", r.武器);
    v("裤子", r.裤子);
    v("手套", r.手套);
    v("鞋子", r.鞋子);
    v("项链", r.项链);
    item_stats::statFields(r, v);  // the totals
    v("FW1", r.FW1);
    v("FW2", r.FW2);
    v("FW3", r.FW3);
    v("FW4", r.FW4);
    v("FW5", r.FW5);
    v("FW6", r.FW6);
    v("FW7", r.FW7);
    v("FW8", r.FW8);
    v("FW9", r.FW9);
    v("FW10", r.FW10);
    v("FWFK", r.FWFK);
    v("装备格", r.装备格);
    v("体力值", r.体力值);
    v("hour", r.hour);
    v("minute", r.minute);
    v("year", r.year);
    v("day", r.day);
    v("month", r.month);
    v("syear", r.syear);
    v("sday", r.sday);
    v("smonth", r.smonth);
    v("shour", r.shour);
    v("背景音乐", r.背景音乐);
    v("音效", r.音效);
    v("摇杆", r.摇杆);
  }
};

// The words a screen prints for an enumeration value: the member name ("紫"), or "" for a value
// outside the enumeration (a hand-edited save can hold one).
const char* memberName(zb::s v);
const char* memberName(zb::品质 v);
const char* memberName(FWk1::品质 v);

}  // namespace game
