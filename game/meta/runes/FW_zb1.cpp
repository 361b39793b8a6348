/*
 * Shows one property of the selected bag rune and, on a press, sockets or removes that rune. A
 * grid cell writes the selection into iii; update draws the property that dd names, anz moves the
 * rune into a socket and mailee takes it out of the bag. Both presses change the loaded profile
 * first and save afterwards, and an index outside the bag raises the notice and changes nothing.
 */
#include "game/meta/runes/FW_zb1.h"

#include <algorithm>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"
#include "game/data/paths.h"
#include "game/meta/runes/rune_sockets.h"
#include "game/meta/save_path.h"

namespace game {

namespace {

void removeFirstEqual(std::vector<FWk1::zzb>& bag, const FWk1::zzb& rune) {
  auto it = std::find(bag.begin(), bag.end(), rune);
  if (it != bag.end()) bag.erase(it);
}

}  // namespace

void FW_zb1::start() {
  save = world().find("save");
  vb = false;
}

void FW_zb1::update() {
  // The first update after start only sets vb; the profile is read from the second one on.
  if (!vb) {
    vb = true;
    return;
  }
  inx = iii;
  zb = world().assets().load<::game::zb>(records::kProfile);
  if (!zb || iii < 0 || iii >= int(zb->FWFK.size())) return;  // nothing there to show: the widget keeps its text
  const FWk1::zzb& r = zb->FWFK[std::size_t(iii)];
  switch (dd) {
    case ss::攻击: setShownText(entity(), std::to_string(r.攻击)); break;
    case ss::冷却: setShownText(entity(), std::to_string(r.冷却)); break;
    case ss::吸血: setShownText(entity(), std::to_string(r.吸血)); break;
    case ss::护甲: setShownText(entity(), std::to_string(r.护甲)); break;
    case ss::移动: setShownText(entity(), std::to_string(r.移动)); break;
    case ss::击退: setShownText(entity(), std::to_string(r.击退)); break;
    case ss::品质: setShownText(entity(), memberName(r.品质)); break;
    case ss::图片: setShownSprite(&entity(), r.tex); break;
    case ss::名字: setShownText(entity(), r.name); break;
    case ss::LV: break;  // fg shows the level
  }
}

void FW_zb1::anz() {
  inx = iii;
  auto* p = world().assets().load<::game::zb>(records::kProfile);
  if (!p) return;
  if (inx < 0 || inx >= int(p->FWFK.size())) {
    setActiveIf(notice, true);
    return;
  }
  // Must be a copy: the push_back below can move the bag's storage, and the value is needed again
  // for the removal.
  const FWk1::zzb chosen = p->FWFK[std::size_t(inx)];
  if (chosen.LV > p->lv) {
    setActiveIf(等级不足, true);
    return;
  }
  FWk1::zzb* socket = nullptr;
  // Finds the lowest free socket: with 1 and 2 filled and 3 free it stops at 3, and with all ten
  // filled socket stays null.
  for (int n = 1; n <= 10 && !socket; ++n)
    if (!socketNumbered(*p, n)->安装) socket = socketNumbered(*p, n);
  if (!socket) {
    // Socket 10 gives way when all are filled. Its rune goes to the bag before being overwritten,
    // so a bag of 6 grows to 7 and is back at 6 after the removal.
    p->FWFK.push_back(p->FW10);
    socket = &p->FW10;
  }
  *socket = chosen;
  socket->安装 = true;
  // The copy was taken before 安装 was set on the socket, so it still equals the bag's entry. Of
  // several equal runes the first one goes.
  removeFirstEqual(p->FWFK, chosen);
  saveThrough(save);
}

void FW_zb1::mailee() {
  inx = iii;
  auto* p = world().assets().load<::game::zb>(records::kProfile);
  if (!p) return;
  if (iii < 0 || iii >= int(p->FWFK.size())) {
    setActiveIf(notice, true);
    return;
  }
  const FWk1::zzb chosen = p->FWFK[std::size_t(iii)];
  removeFirstEqual(p->FWFK, chosen);
  saveThrough(save);
}

}  // namespace game
