/*
 * Refills stamina by comparing the profile's clock fields with its stamped ones. update() must
 * copy the current time first, because Iftl() reads only the profile.
 */
#include "game/meta/stamina/getTime.h"

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "game/battle/shown_text.h"

namespace game {

void stampStamina(zb& p) {
  p.syear = p.year;
  p.sday = p.day;
  p.smonth = p.month;
  p.shour = p.hour;
}

void Iftl(zb& p) {
  if (p.syear != p.year || p.smonth != p.month || p.sday != p.day) {
    p.体力 = kStaminaCap;
    stampStamina(p);
    return;
  }
  if (p.shour != p.hour) {
    // Only the hour number counts: 10:59 to 11:00 is an hour, 10:00 to 10:59 is none.
    p.体力 += p.hour - p.shour;
    // Without a new stamp the same hour difference would be added again on the next frame.
    stampStamina(p);
  }
}

void getTime::Tili() {
  if (zb) stampStamina(*zb);
}

void getTime::update() {
  if (!zb) return;
  const eng::LocalDateTime now = world().clock().now();
  zb->hour = now.hour;
  zb->year = now.year;
  zb->month = now.month;
  zb->day = now.day;
  zb->minute = now.minute;
  if (obj) setShownText(*obj, std::to_string(zb->金币));
  Iftl(*zb);
  // The cap comes after the refill: 9 plus 3 hours gives 12, cut to 10.
  zb->体力 = std::min(zb->体力, kStaminaCap);
}

}  // namespace game
