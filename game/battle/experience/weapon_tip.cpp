/*
 * Fills and times the note about a held weapon: show writes the texts and restarts the clock, and
 * update closes the note once the clock passes its limit. shown_ holds the weapon on display and
 * goes back to -1 on either way of closing.
 */
#include "game/battle/experience/weapon_tip.h"

#include <cstdio>
#include <string>

#include "engine/scene/world.h"
#include "game/battle/shown_text.h"
#include "game/battle/skills/weapon_book.h"
#include "game/data/MyData.h"

namespace game {

std::string shortSeconds(float s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", double(s));
  // Zeros go first, then a bare point: 1.10 becomes 1.1 and 2.00 becomes 2. The printed point
  // stops the loop, so 10.00 gives 10 and not 1.
  std::string out = buf;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

void weapon_tip::show(int entry) {
  // Entries from 7 up are stat upgrades; they count as level 0 here and close the note.
  const int level = md && entry >= 0 && entry < 7 && entry < int(md->cccc.size()) ? md->cccc[entry].lv : 0;
  // The activeSelf test lets a tap reopen the note if it was hidden while shown_ still held this
  // entry.
  if (level <= 0 || (entry == shown_ && entity().activeSelf())) {
    shown_ = -1;
    entity().setActive(false);
    return;
  }
  shown_ = entry;
  open_ = 0;
  if (title) setShownText(*title, std::string(kEntryWords[entry]) + " " + std::to_string(level) + "级");
  const auto* book = world().findService<WeaponBook>();
  if (detail && book)
    setShownText(*detail, "每击 " + std::to_string(book->damagePerHit(entry, level, md, profile)) + " · 冷却 " +
                              shortSeconds(book->cooldown(entry, level, md)) + " 秒");
  if (next && book) setShownText(*next, book->nextLine(entry, level));
  entity().setActive(true);
}

void weapon_tip::update() {
  open_ += world().time().unscaledDeltaTime;
  if (open_ > kShownSeconds) {
    shown_ = -1;
    entity().setActive(false);
  }
}

}  // namespace game
