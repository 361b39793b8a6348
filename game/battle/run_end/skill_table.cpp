/*
 * Fills the rows from the top with the weapons that are held or have dealt damage, and hides the
 * rows left over. update() watches two things: the tally's stamp for damage, and a key packed from
 * the levels, since an upgrade can change the figures while nothing is being counted. show() then
 * rewrites the whole table from the tally, the weapon book and the run state.
 */
#include "game/battle/run_end/skill_table.h"

#include <cstdio>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/battle/experience/weapon_tip.h"
#include "game/battle/looks.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/shown_text.h"
#include "game/battle/skills/weapon_book.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"

namespace game {

std::string damageFigure(long long dealt, long long total) {
  // Multiplying before the integer division keeps the whole per cents: 1 of 3 gives 100 / 3 = 33.
  // A total of 0 gives 0 instead of dividing by it.
  long long percent = total > 0 ? dealt * 100 / total : 0;
  return std::to_string(dealt) + " · " + std::to_string(percent) + "%";
}

namespace {

// A missing run state or a list too short for the entry reads as level 0, which means not held.
int levelOf(const MyData* md, int entry) { return md && int(md->cccc.size()) > entry ? md->cccc[entry].lv : 0; }

// The weapon levels and the two upgrades the pause panel's figures follow, packed, to see a change.
std::uint32_t levelsKey(const MyData* md) {
  std::uint32_t key = 0;
  // The key is only compared with the last one and never unpacked; levels 1 and 2 in the last two
  // weapons alone make 1 * 7 + 2 = 9.
  for (int e = 0; e < 7; ++e) key = key * 7 + std::uint32_t(levelOf(md, e) & 7);
  key = key * 31 + std::uint32_t(levelOf(md, MyData::攻击力));
  return key * 31 + std::uint32_t(levelOf(md, MyData::冷却));
}

void setFill(eng::Entity* e, float share) {
  if (auto* img = e ? e->get<eng::ui::Image>() : nullptr) img->fillAmount = share;
}

}  // namespace

void skill_table::update() {
  auto* tally = world().findService<RunTally>();
  std::uint32_t stamp = tally ? tally->stamp() : 0;
  std::uint32_t levels = levelsKey(md);
  if (stamp == shownStamp_ && levels == shownLevels_) return;
  shownStamp_ = stamp;
  shownLevels_ = levels;
  show();
}

void skill_table::show() {
  auto* tally = world().findService<RunTally>();
  auto* book = world().findService<WeaponBook>();
  const long long all = tally ? tally->dealtTotal() : 0;
  int row = 0;
  // Held weapons in entry order, as the held-weapons bar shows them; a weapon dropped since (the test panel)
  // that dealt damage keeps its line.
  for (int entry = 0; entry < 7 && row < kRows; ++entry) {
    const int level = levelOf(md, entry);
    const long long dealt = tally ? tally->dealtBy(entry) : 0;
    if (level <= 0 && dealt <= 0) continue;
    // The row advances only for entries that are kept, so there are no gaps, while icons and words
    // go by entry: with entries 0 and 4 held, entry 4 fills row 1 with icon 4.
    Row& r = rows[row++];
    if (r.root) r.root->setActive(true);
    setShownSprite(r.icon.get(), icons[entry]);
    if (r.name) setShownText(*r.name, std::string(kEntryWords[entry]) + " " + std::to_string(level) + "级");
    if (r.figure) setShownText(*r.figure, damageFigure(dealt, all));
    setFill(r.bar.get(), all > 0 ? float(double(dealt) / double(all)) : 0.0f);
    if (r.detail && book && level > 0) {
      int perHit = book->damagePerHit(entry, level, md, profile);
      setShownText(*r.detail, "每击 " + std::to_string(perHit) + " · 冷却 " + shortSeconds(book->cooldown(entry, level, md)) + " 秒");
    }
    if (r.next && book) setShownText(*r.next, level > 0 ? book->nextLine(entry, level) : "");
  }
  for (int i = row; i < kRows; ++i)
    if (rows[i].root) rows[i].root->setActive(false);
  if (empty) empty->setActive(row == 0);
  if (total) setShownText(*total, totalWords + std::to_string(all));
}

}  // namespace game
