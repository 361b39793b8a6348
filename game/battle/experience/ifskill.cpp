/*
 * Runs the open level-up panel. A tap or a long wait ends in pick, which resumes the game, hides
 * the panel and raises the entry named by the card's text. pick also zeroes both counters, so the
 * next opening starts its read delay and its wait afresh.
 */
#include "game/battle/experience/ifskill.h"

#include "engine/scene/world.h"
#include "game/battle/experience/card_words.h"
#include "game/battle/shown_text.h"
#include "game/battle/skills/skilll.h"
#include "game/data/MyData.h"
#include "game/presentation/sound_board.h"
#include "game/presentation/sound_keys.h"

namespace game {

void ifskill::update() {
  // Unscaled: the counter runs while the game is paused.
  time += world().time().fixedUnscaledDeltaTime();
  shown += world().time().unscaledDeltaTime;
  if (time > kAutoPickAfter) {
    aaaaaaaaa();
    time = 0;
  }
}

bool ifskill::readable() const { return entity().activeInHierarchy() && shown >= kReadTime; }

void ifskill::tapped(int card) {
  if (card == 0) aaaaaaaaa();
  if (card == 1) aaaaaaaaa1();
  if (card == 2) aaaaaaaaa2();
}

void ifskill::pick(const eng::Ref<eng::Entity>& card) {
  time = 0;
  shown = 0;
  world().time().timeScale = 1;
  entity().setActive(false);
  sounds::play(world(), sounds::kCard);
  // The text is the only link from card to entry; an unknown word gives -1, and the panel closes
  // with no level raised.
  int entry = entryOfCardWord(getShownText(card.get()));
  if (m && entry >= 0 && entry < int(m->cccc.size())) m->cccc[entry].lv += 1;
  if (eng::Entity* loadout = world().find("skill"))
    if (auto* s = loadout->get<skilll>()) s->ffaa();
  // Must follow the raise: an entry going from 4 to 5 is then flagged as maxed within this same
  // pick.
  if (m) recomputeMaxed(*m);
}

}  // namespace game
