/*
 * Turns a card's name into the sentence under it, and rewrites that sentence only when the name or
 * the entry's level differs from the last one written.
 */
#include "game/battle/experience/card_line.h"

#include "engine/scene/entity.h"
#include "game/battle/experience/card_words.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"

namespace game {

std::string cardLine(const std::string& word, int level) {
  int entry = entryOfCardWord(word);
  if (entry < 0) return {};
  if (entry < 7) {
    if (level <= 0) return "新武器：自动攻击";
    // The pick adds one level, so a weapon at level 2 reads "升到 3 级".
    return "升到 " + std::to_string(level + 1) + " 级，更强";
  }
  switch (entry) {
    case MyData::移动速度: return "移动速度 +0.5";
    case MyData::攻击力: return "每次命中伤害 +1";
    case MyData::吸血: return "碰撞时回复生命";
    case MyData::击退: return "碰撞时击退更远";
    case MyData::冷却: return "技能冷却 -1 秒";
    default: return {};
  }
}

void card_line::update() {
  std::string shown = getShownText(word.get());
  int entry = entryOfCardWord(shown);
  int level = md && entry >= 0 && entry < int(md->cccc.size()) ? md->cccc[entry].lv : 0;
  // levelFor_ starts at -1 while a missing entry gives level 0, so even a blank name gets its
  // first write.
  if (shown == shownFor_ && level == levelFor_) return;
  shownFor_ = shown;
  levelFor_ = level;
  setShownText(entity(), cardLine(shown, level));
}

}  // namespace game
