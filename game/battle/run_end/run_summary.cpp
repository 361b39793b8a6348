/*
 * Fills the result panel's texts, damage chart and recap bars from the run tally and the stage
 * clock. update() compares the tally's stamp, the defeat state and the clock reading with those
 * last drawn, and calls show() only when one of them differs. show() writes the time and kills,
 * then has showChart() redraw the line and, on a defeat, showRecap() fill the rows. The free
 * functions above the class's methods turn times and source names into display text.
 */
#include "game/battle/run_end/run_summary.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/looks.h"
#include "game/battle/run_end/run_tally.h"
#include "game/battle/shown_text.h"
#include "game/battle/stage/Timee.h"
#include "game/data/MyData.h"

namespace game {

std::string clockText(int minute, int second) {
  std::string ss = std::to_string(second);
  return std::to_string(minute) + ":" + (ss.size() < 2 ? "0" : "") + ss;
}

std::string runClock(double seconds) {
  // Zero or less gives 0:00, and fractions are cut off: 312.9 becomes 312, shown as 5:12.
  long long s = seconds > 0 ? static_cast<long long>(seconds) : 0;
  return clockText(int(s / 60), int(s % 60));
}

const char* sourceName(const char* from) { return from && *from ? from : "其他"; }

namespace {

eng::Color kindColour(HurtKind k) {
  switch (k) {
    case HurtKind::boss: return eng::Color::hex(0xA24BFF);
    case HurtKind::hazard: return eng::Color::hex(0xFF9A1F);
    default: return eng::Color::hex(0xFF3B3B);
  }
}

}  // namespace

void run_summary::update() {
  auto* tally = world().findService<RunTally>();
  std::uint32_t stamp = tally ? tally->stamp() : 0;
  // Victory is decided first: both lives at zero on one frame is a victory, with no recap.
  const bool defeat = md && md->生命 <= 0 && md->boss生命 > 0;
  const int reading = clockReading();
  // onEnable() resets shownStamp_ to the largest 32-bit value, so a reopened panel gets past this
  // test even when nothing was counted meanwhile.
  if (stamp == shownStamp_ && defeat == shownDefeat_ && reading == shownClock_) return;
  shownStamp_ = stamp;
  shownDefeat_ = defeat;
  shownClock_ = reading;
  show(defeat);
}

int run_summary::clockReading() {
  // One search per enable: without clockSought_, a scene that has no clock would be walked again
  // on every frame.
  if (!clock && !clockSought_)
    world().forEachActiveComponent([this](eng::Component& c) {
      if (!clock && eng::componentCast<Timee>(&c)) clock = c.entity();
    });
  clockSought_ = true;
  const Timee* t = clock ? clock->get<Timee>() : nullptr;
  // Minute 5, second 12 packs to 512, which show() splits again with / 100 and % 100; this holds
  // while the second stays below 100.
  return t ? t->c * 100 + t->b : -1;
}

void run_summary::show(bool defeat) {
  auto* tally = world().findService<RunTally>();
  const double now = world().time().time;
  // The time the stage clock shows (61-second minutes); the run's own seconds only where no clock runs.
  const int reading = clockReading();
  if (time)
    setShownText(*time, reading >= 0 ? clockText(reading / 100, reading % 100)
                                     : runClock(tally ? tally->seconds(now) : 0));
  if (kills) setShownText(*kills, std::to_string(tally ? tally->kills() : 0));
  showChart();
  if (recap) recap->setActive(defeat);
  if (defeat) showRecap();
}

void run_summary::showChart() {
  auto* tally = world().findService<RunTally>();
  auto* line = chart ? chart->get<eng::ui::Polyline>() : nullptr;
  if (!line) return;
  const double now = world().time().time;
  const double seconds = tally ? tally->seconds(now) : 0;
  // The cap keeps m inside rate, whose 8 slots match the 8 marks; change both sizes together.
  // Later minutes are not drawn.
  const int minutes = tally ? std::min(tally->minutes(now), int(minuteMarks.size())) : 0;
  // Per minute of play: the last minute, still running, is reckoned at its rate so far.
  std::array<double, 8> rate{};
  double best = 0;
  int shown = 0;
  for (int m = 0; m < minutes; ++m) {
    double covered = std::min(60.0, seconds - 60.0 * m);
    // Under a second of play would blow up the rate, so that minute is left out. At 125 s the
    // third minute covers 5 s, and 50 damage there counts as 600.
    if (covered < 1.0) break;
    rate[m] = double(tally->dealtInMinute(m)) * 60.0 / covered;
    best = std::max(best, rate[m]);
    shown = m + 1;
  }
  line->points.clear();
  for (int m = 0; m < shown; ++m) {
    // A lone point goes in the middle, which also avoids dividing by zero; three points fall at 0,
    // 0.5 and 1.
    float x = shown == 1 ? 0.5f : float(m) / float(shown - 1);
    line->points.push_back(eng::Vec2(x, best > 0 ? float(rate[m] / best) : 0.0f));
  }
  for (int m = 0; m < int(minuteMarks.size()); ++m) {
    eng::Entity* mark = minuteMarks[m].get();
    if (!mark) continue;
    mark->setActive(m < shown);
    if (m >= shown) continue;
    setShownText(*mark, std::to_string(m + 1));
    // Each mark sits under its point (the marks are the chart's children, 40 pixels below it).
    if (auto* el = mark->get<eng::ui::Element>()) {
      float x = shown == 1 ? 0.5f : float(m) / float(shown - 1);
      el->anchor(eng::Vec2(x, 0.0f), eng::Vec2(0, -40), eng::Vec2(70, 44));
    }
  }
  if (peak) setShownText(*peak, "最高 " + std::to_string(static_cast<long long>(std::llround(best))) + " / 分");
}

void run_summary::showRecap() {
  auto* tally = world().findService<RunTally>();
  RunTally::Recap sources{};
  int n = tally ? tally->recap(world().time().time, sources) : 0;
  float sum = 0;
  // Sums all the sources returned, not just the four with rows: with 30, 10, 5, 3 and 2 the first
  // bar fills to 0.6 and the visible ones add up to 0.96.
  for (int i = 0; i < n; ++i) sum += sources[i].amount;
  for (int i = 0; i < kRecapRows; ++i) {
    RecapRow& r = recapRows[i];
    if (r.root) r.root->setActive(i < n);
    if (i >= n) continue;
    if (r.name) setShownText(*r.name, sourceName(sources[i].name));
    if (r.value) setShownText(*r.value, std::to_string(static_cast<long long>(std::lround(sources[i].amount))));
    if (auto* img = r.bar ? r.bar->get<eng::ui::Image>() : nullptr) {
      img->fillAmount = sum > 0 ? sources[i].amount / sum : 0.0f;
      img->color = kindColour(sources[i].kind);
    }
  }
  if (recapNone) recapNone->setActive(n == 0);
}

}  // namespace game
