/*
 * Shows fields of the selected rune socket and takes runes out of it. O() stores the number that
 * xiexia() later acts on, and a widget with v set takes over the holder's number in each update(),
 * so the widgets of a panel follow one selection.
 */
#include "game/meta/runes/YiZhuangBei.h"

#include <string>

#include "engine/scene/entity.h"
#include "game/battle/looks.h"
#include "game/battle/shown_text.h"
#include "game/meta/runes/rune_sockets.h"

namespace game {

void YiZhuangBei::O(int i) {
  if (ssd) ssd->setActive(false);
  s = i;
  if (!zb) return;
  const auto* socket = socketNumbered(*zb, i);
  if (socket && socket->安装 && ssd) ssd->setActive(true);
}

void YiZhuangBei::xiexia() {
  if (!zb) return;
  FWk1::zzb* socket = socketNumbered(*zb, s);
  if (!socket || !socket->安装) return;
  // Cleared before the copy, so the rune enters the bag as not installed; the copy must come
  // before the socket is overwritten with the blank record.
  socket->安装 = false;
  zb->FWFK.push_back(*socket);
  *socket = ss;
}

void YiZhuangBei::update() {
  if (v)
    if (const auto* holder = v->get<YiZhuangBei>()) s = holder->s;
  s1 = s;
  if (!zb) return;
  // A number outside 1 to 10 leaves zzb as it was, so the widget keeps showing the last record.
  if (const auto* socket = socketNumbered(*zb, s)) zzb = *socket;
  switch (d) {
    case f::图片: setShownSprite(&entity(), zzb.tex); break;
    case f::攻击: setShownText(entity(), std::to_string(zzb.攻击)); break;
    case f::吸血: setShownText(entity(), std::to_string(zzb.吸血)); break;
    case f::移动: setShownText(entity(), std::to_string(zzb.移动)); break;
    case f::击退: setShownText(entity(), std::to_string(zzb.击退)); break;
    case f::冷却: setShownText(entity(), std::to_string(zzb.冷却)); break;
    case f::护甲: setShownText(entity(), std::to_string(zzb.护甲)); break;
    case f::品质: setShownText(entity(), memberName(zzb.品质)); break;
    case f::词条: setShownText(entity(), zzb.词条); break;
    case f::名字: setShownText(entity(), zzb.name); break;
  }
}

}  // namespace game
