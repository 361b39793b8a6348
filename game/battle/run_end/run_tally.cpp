/*
 * Adds damage and hurts into fixed arrays and moves the stamp with each count. Damage lands in the
 * minute reckoned from the start time that startRun() sets, while hurts go into a ring that
 * overwrites its oldest entry and that recap() merges by source and kind, then sorts.
 */
#include "game/battle/run_end/run_tally.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace game {

void RunTally::startRun(double now) {
  byWeapon_ = {};
  byMinute_ = {};
  hurts_ = {};
  total_ = 0;
  kills_ = 0;
  lastMinute_ = 0;
  nextHurt_ = 0;
  start_ = now;
  // Moved on rather than cleared, so a panel that drew the former run sees a change.
  ++stamp_;
}

int RunTally::minuteAt(double now) const {
  double m = std::floor(seconds(now) / 60.0);
  return int(std::clamp(m, 0.0, double(kMinutes - 1)));
}

int RunTally::minutes(double now) const { return std::max(minuteAt(now), lastMinute_) + 1; }

void RunTally::dealt(int weapon, int damage, double now) {
  if (weapon >= 0 && weapon < kWeapons) byWeapon_[weapon] += damage;
  int minute = minuteAt(now);
  byMinute_[minute] += damage;
  lastMinute_ = std::max(lastMinute_, minute);
  total_ += damage;
  ++stamp_;
}

void RunTally::hurt(const char* from, HurtKind kind, float amount, double now) {
  // Written as a negation so that NaN is refused along with zero and negative amounts.
  if (!(amount > 0)) return;
  hurts_[nextHurt_] = Hurt{now, from, kind, amount};
  nextHurt_ = (nextHurt_ + 1) % kRecentHurts;
  ++stamp_;
}

int RunTally::recap(double now, Recap& out) const {
  int n = 0;
  auto same = [](const char* a, const char* b) { return a == b || (a && b && std::string_view(a) == b); };
  for (const Hurt& h : hurts_) {
    // Unused slots sit at -1e9 and so fall outside the window; at now = 100 a hurt at 90 is out
    // and one at 90.5 is in.
    if (!(h.at > now - kRecapSeconds && h.at <= now)) continue;
    int i = 0;
    while (i < n && !(same(out[i].name, h.from) && out[i].kind == h.kind)) ++i;
    if (i == n) {
      if (n == kSources) continue;  // more sources than a recap names: the rest are left out
      out[n++] = Source{h.from, h.kind, 0};
    }
    out[i].amount += h.amount;
  }
  // Most damage first; equal ones keep their order. A few entries: sorted in place, nothing allocated.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && out[j].amount > out[j - 1].amount; --j) std::swap(out[j], out[j - 1]);
  return n;
}

}  // namespace game
