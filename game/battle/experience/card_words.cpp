#include "game/battle/experience/card_words.h"

#include "game/data/MyData.h"

namespace game {
namespace {

// The card words in the order a pick tests them, with the entries they raise.
struct CardWord {
  const char* word;
  int entry;
};
constexpr CardWord kCardWords[] = {{"火焰", 0}, {"石弹", 6}, {"飞标", 1}, {"光圈", 4},   {"导弹", 2},
                                   {"毒圈", 5}, {"飞轮", 3}, {"移动速度", 7}, {"攻击力", 8}, {"吸血", 9},
                                   {"击退", 10}, {"冷却", 11}};

}  // namespace

int entryOfCardWord(const std::string& word) {
  for (auto& w : kCardWords)
    if (word == w.word) return w.entry;
  return -1;
}

// Every entry not maxed is offered again up to level 5: lifting it from 4 to 5 maxes it.
void recomputeMaxed(MyData& md) {
  for (auto& e : md.cccc) e.lvup = false;
  for (auto& e : md.cccc) e.lvup = e.lv > 4;
}

}  // namespace game
