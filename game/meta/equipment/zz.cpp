#include "game/meta/equipment/zz.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"
#include "game/meta/save_path.h"
#include "game/meta/selection.h"

namespace game {

namespace {

// Removes the first bag entry equal to item in every field.
template <class T>
void removeFirstEqual(std::vector<T>& bag, const T& item) {
  auto it = std::find(bag.begin(), bag.end(), item);
  if (it != bag.end()) bag.erase(it);
}

void showText(const eng::Ref<eng::Entity>& e, const std::string& text) {
  if (e) setShownText(*e, text);
}

}  // namespace

int zz::ss() const { return metaSelection(world()).bagIndex; }
void zz::setSs(int v) { metaSelection(world()).bagIndex = v; }

const zb::zzb* zz::item() const {
  if (!a || b < 0 || b >= int(a->a.size())) return nullptr;
  return &a->a[std::size_t(b)];
}

SpriteRef zz::tex() const { return item() ? item()->tex : nullptr; }
int zz::GJ() const { return item() ? item()->攻击 : 0; }
int zz::xx() const { return item() ? item()->吸血 : 0; }
int zz::YD() const { return item() ? item()->移动 : 0; }
int zz::JT() const { return item() ? item()->击退 : 0; }
int zz::LQ() const { return item() ? item()->冷却 : 0; }
int zz::HJ() const { return item() ? item()->护甲 : 0; }
std::string zz::名字() const { return item() ? item()->name : std::string(); }
int zz::装备等级() const { return item() ? item()->装备等级 : 0; }

std::string zz::品质() {
  static const char* const words[] = {"普通", "高级", "神器", "传说"};
  if (const auto* i = item()) {
    const int q = int(i->品质);
    if (q >= 0 && q < 4) sc = words[q];
  }
  return sc;
}

std::string zz::类型() {
  static const char* const words[] = {"衣服", "武器", "裤子", "手套", "鞋子", "项链"};
  if (const auto* i = item()) {
    const int k = int(i->s);
    if (k >= 0 && k < 6) sc1 = words[k];
  }
  return sc1;
}

void zz::update() {
  // A cell past the bag's end shows the placeholder and offers no button.
  if (!a || int(a->a.size()) < b + 1) {
    setShownSprite(&entity(), c);
    setActiveIf(butt, false);
    return;
  }
  setActiveIf(butt, true);
  setShownSprite(&entity(), a->a[std::size_t(b)].tex);
}

void zz::goui() {
  if (s[0]) setShownSprite(s[0].get(), tex());
  showText(s[1], std::to_string(GJ()));
  showText(s[2], std::to_string(xx()));
  showText(s[3], std::to_string(YD()));
  showText(s[4], std::to_string(JT()));
  showText(s[5], std::to_string(LQ()));
  showText(s[6], std::to_string(HJ()));
  showText(s[7], 品质());
  showText(s[8], 类型());
  showText(s[9], 名字());
  showText(s[10], std::to_string(装备等级()));
  setSs(b);
}

zb::zzb* zz::slotOf(zb& p, zb::s slot) {
  switch (slot) {
    case zb::s::衣服: return &p.衣服;
    case zb::s::武器: return &p.武器;
    case zb::s::裤子: return &p.裤子;
    case zb::s::手套: return &p.手套;
    case zb::s::鞋子: return &p.鞋子;
    case zb::s::项链: return &p.项链;
  }
  return nullptr;
}

void zz::anzhuan() {
  if (!a) return;
  const int i = ss();
  // The selection can name no item once the bag has shrunk under it (the last item equipped or
  // discarded): then nothing changes, where a blind read would run past the bag's end.
  if (i < 0 || i >= int(a->a.size())) {
    setActiveIf(notice, true);
    return;
  }
  const zb::zzb chosen = a->a[std::size_t(i)];
  if (chosen.装备等级 > a->lv) {
    setActiveIf(等级不足, true);
    return;
  }
  zb::zzb* slot = slotOf(*a, chosen.s);
  if (!slot) {
    // An item of no known slot (a hand-edited save) stays in the bag rather than vanish.
    setActiveIf(notice, true);
    return;
  }
  if (slot->tex) a->a.push_back(*slot);
  *slot = chosen;
  removeFirstEqual(a->a, chosen);
  saveThrough(save);
}

void zz::maile() {
  if (!a) return;
  const int i = ss();
  if (i < 0 || i >= int(a->a.size())) {
    setActiveIf(notice, true);
    return;
  }
  const zb::zzb chosen = a->a[std::size_t(i)];
  removeFirstEqual(a->a, chosen);
  saveThrough(save);
}

void zz::g() {
  if (a) a->装备格 = a->a.size() < 12;
}

}  // namespace game
