#include "game/battle/experience/UI_jingyan.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"
#include "game/tools/run_stats.h"

namespace game {
namespace {

constexpr float kGemShare = 0.23f;
constexpr float kFactorShrink = 0.75f;
constexpr float kFactorFloor = 0.005f;
constexpr const char* kCull = "_cull";

// Cards sit one level above their text element; an empty card is hidden.
void showCard(const eng::Ref<eng::Entity>& text, const std::string& name) {
  if (!text) return;
  setShownText(*text, name);
  if (eng::Entity* card = text->parent()) card->setActive(!name.empty());
}

}  // namespace

void UI_jingyan::start() {
  setMaterialFloat(a.get(), kCull, 0);
  if (!c) return;
  c->boss生命 = 1000;
  c->经验上线 = 1;
  c->经验值 = 0;
}

void UI_jingyan::jy() {
  if (c) c->经验值 += c->经验上线 * kGemShare;
}

void UI_jingyan::update() {
  if (!c) return;
  if (getMaterialFloat(a.get(), kCull) >= 1) {
    setMaterialFloat(a.get(), kCull, 0);
    c->经验值 = 0;  // what lay beyond the full bar is lost
    if (c->经验上线 > kFactorFloor) c->经验上线 *= kFactorShrink;
    auto cards = skillup();
    // With every upgrade maxed there is nothing to offer: the bar starts over without a pause.
    if (!cards[0].empty()) {
      if (b) b->setActive(true);
      world().time().timeScale = 0;
      deal(cards);
      if (auto* stats = world().findService<RunStats>()) ++stats->levelUps;
    }
  }
  setMaterialFloat(a.get(), kCull, c->经验值);
}

std::array<std::string, 3> UI_jingyan::skillup() {
  open_.clear();
  if (c)
    for (auto& e : c->cccc)
      if (!e.lvup) open_.push_back(e.name);
  int n = int(open_.size());
  pc = n;
  auto& rng = world().random();
  if (n >= 3) {
    int x = rng.range(0, n);
    int y;
    do y = rng.range(0, n); while (y == x);
    int z;
    do z = rng.range(0, n); while (z == x || z == y);
    r1 = open_[x];
    r2 = open_[y];
    r = open_[z];
    return {r, r1, r2};  // card 1 shows z, card 2 x, card 3 y
  }
  // Fewer than three left: deal what remains from card 1 on, each name once; the rest stay empty.
  if (n == 2 && rng.range(0, 2) == 1) std::swap(open_[0], open_[1]);
  r = n > 0 ? open_[0] : "";
  r1 = n > 1 ? open_[1] : "";
  r2.clear();
  return {r, r1, r2};
}

void UI_jingyan::deal(const std::array<std::string, 3>& cards) {
  showCard(e, cards[0]);
  showCard(f, cards[1]);
  showCard(f1, cards[2]);
}

void UI_jingyan::刷新() { deal(skillup()); }

}  // namespace game
