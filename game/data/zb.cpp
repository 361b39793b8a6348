/*
 * Turns enumeration values into printed words by using the value as an index, so each table must
 * keep its enumeration's order.
 */
#include "game/data/zb.h"

namespace game {

namespace {
constexpr const char* kQualityWords[] = {"蓝", "紫", "橙", "红"};
constexpr const char* kSlotWords[] = {"衣服", "武器", "裤子", "手套", "鞋子", "项链"};

template <class E, std::size_t N>
const char* word(E v, const char* const (&words)[N]) {
  // With four words, 3 gives the last one, while 4 and -1 give "".
  const auto i = static_cast<std::int32_t>(v);
  return (i >= 0 && i < static_cast<std::int32_t>(N)) ? words[i] : "";
}
}  // namespace

const char* memberName(zb::s v) { return word(v, kSlotWords); }
const char* memberName(zb::品质 v) { return word(v, kQualityWords); }
const char* memberName(FWk1::品质 v) { return word(v, kQualityWords); }

}  // namespace game
