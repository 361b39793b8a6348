#include "game/battle/experience/card_keys.h"

#include "engine/scene/entity.h"
#include "engine/ui/widgets.h"
#include "game/battle/experience/ifskill_card.h"

namespace game {

bool card_keys::shown(int i) const {
  eng::Entity* c = cards[i].get();
  return c && c->activeInHierarchy();
}

void card_keys::onEnable() {
  lit = 0;
  while (lit < 2 && !shown(lit)) ++lit;
  paint();
}

void card_keys::update() {
  if (!shown(lit)) step(1);
  paint();
}

void card_keys::step(int by) {
  for (int n = 1; n <= 3; ++n) {
    int i = ((lit + by * n) % 3 + 3) % 3;
    if (shown(i)) {
      lit = i;
      return;
    }
  }
}

void card_keys::paint() {
  for (int i = 0; i < 3; ++i)
    if (eng::Entity* c = cards[i].get())
      if (auto* b = c->get<eng::ui::Button>()) b->normalColor = i == lit ? kLit : eng::Color{1, 1, 1, 1};
}

bool card_keys::key(eng::ui::Key k) {
  using K = eng::ui::Key;
  int pick = -1;
  switch (k) {
    case K::Digit1: pick = 0; break;
    case K::Digit2: pick = 1; break;
    case K::Digit3: pick = 2; break;
    case K::Enter: pick = lit; break;
    case K::Left:
    case K::Up: step(-1); paint(); return true;
    case K::Right:
    case K::Down: step(1); paint(); return true;
    default: return false;
  }
  if (!shown(pick)) return false;
  lit = pick;
  paint();
  auto* b = cards[pick]->get<eng::ui::Button>();
  auto* tap = cards[pick]->get<ifskill_card>();
  if (!b || !b->interactable || !tap) return false;
  // The same as a tap that began and ended on the card: the click sound, then the card's pick, which waits
  // as a tap does until the cards have been open long enough to read.
  eng::ui::PointerEvent e{};
  tap->onPointerDown(e);
  b->onPointerClick(e);
  tap->onPointerClick(e);
  return true;
}

}  // namespace game
