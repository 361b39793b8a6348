#include "game/battle/JingYan.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/battle/paths.h"
#include "game/battle/play.h"
#include "game/battle/shown_text.h"
#include "game/battle/skilll.h"
#include "game/data/MyData.h"
#include "game/tools/run_stats.h"

namespace game {
namespace {

constexpr float kGemShare = 0.23f;
constexpr float kFactorShrink = 0.75f;
constexpr float kFactorFloor = 0.005f;
constexpr const char* kCull = "_cull";

// The card words in the order a pick tests them, with the entries they raise.
struct CardWord {
  const char* word;
  int entry;
};
constexpr CardWord kCardWords[] = {{"火焰", 0}, {"石弹", 6}, {"飞标", 1}, {"光圈", 4},   {"导弹", 2},
                                   {"毒圈", 5}, {"飞轮", 3}, {"移动速度", 7}, {"攻击力", 8}, {"吸血", 9},
                                   {"击退", 10}, {"冷却", 11}};

// Every entry not maxed is offered again up to level 5: lifting it from 4 to 5 maxes it.
void recomputeMaxed(MyData& md) {
  for (auto& e : md.cccc) e.lvup = false;
  for (auto& e : md.cccc) e.lvup = e.lv > 4;
}

// Cards sit one level above their text element; an empty card is hidden.
void showCard(const eng::Ref<eng::Entity>& text, const std::string& name) {
  if (!text) return;
  setShownText(*text, name);
  if (eng::Entity* card = text->parent()) card->setActive(!name.empty());
}

}  // namespace

int entryOfCardWord(const std::string& word) {
  for (auto& w : kCardWords)
    if (word == w.word) return w.entry;
  return -1;
}

// ---------------------------------------------------------------- gem

void JingYan::update() {
  if (entity().destroyPending()) return;
  eng::Entity* hero = world().find(names::kHero);
  if (!hero) return;
  eng::Vec3 h = hero->transform().position();
  eng::Vec3 p = transform().position();
  auto* hp = hero->get<play>();
  bool fromAnywhere = hp && hp->自动吸经验;
  if (fromAnywhere || glm::distance(h, p) < kPullRange) {
    p += eng::normalizedOrZero(h - p) * kSpeed * world().time().deltaTime;
    transform().setPosition(p);
  }
  if (glm::distance(h, p) < kPickupRange) {
    if (eng::Entity* canvas = world().find("Canvas"))
      if (auto* bar = canvas->get<UI_jingyan>()) bar->jy();
    world().destroy(entity());
  }
}

// ---------------------------------------------------------------- bar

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

// ---------------------------------------------------------------- panel

void ifskill::update() {
  // Unscaled: the counter runs while the game is paused.
  time += world().time().fixedUnscaledDeltaTime();
  if (time > kAutoPickAfter) {
    aaaaaaaaa();
    time = 0;
  }
}

void ifskill::pick(const eng::Ref<eng::Entity>& card) {
  time = 0;
  world().time().timeScale = 1;
  entity().setActive(false);
  int entry = entryOfCardWord(getShownText(card.get()));
  if (m && entry >= 0 && entry < int(m->cccc.size())) m->cccc[entry].lv += 1;
  if (eng::Entity* loadout = world().find("skill"))
    if (auto* s = loadout->get<skilll>()) s->ffaa();
  if (m) recomputeMaxed(*m);
}

// ---------------------------------------------------------------- card icon and stars, weapons bar

void skill_images::update() {
  int entry = entryOfCardWord(getShownText(a.get()));
  if (entry >= 0 && entry < 7) setShownSprite(&entity(), ap[entry]);
}

void stader_skill::update() {
  auto* md = world().assets().load<MyData>(records::kRunState);
  int entry = entryOfCardWord(getShownText(a.get()));
  if (!md || entry < 0 || entry > 9 || entry >= int(md->cccc.size())) return;
  int lv = md->cccc[entry].lv;
  if (lv < 0) return;
  const eng::Color lit{1, 1, 1, 1}, unlit{0, 0, 0, 1};
  setShownColor(s1.get(), lv >= 1 ? lit : unlit);
  setShownColor(s2.get(), lv >= 2 ? lit : unlit);
  setShownColor(s3.get(), lv >= 3 ? lit : unlit);
}

void DIBU::update() {
  li.clear();
  if (md) {
    aaa = &md->cccc;
    for (int i = 0; i < 7 && i < int(md->cccc.size()); ++i)
      if (md->cccc[i].lv > 0) li.push_back(img[i]);
  }
  a();
}

void DIBU::a() {
  auto slot = static_cast<std::size_t>(f);
  if (li.size() > slot) setShownSprite(&entity(), li[slot]);
}

}  // namespace game
