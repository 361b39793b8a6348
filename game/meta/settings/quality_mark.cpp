/*
 * Draws a border pattern and a letter badge for an item's quality. lateUpdate() asks the quality
 * callback and the player's settings once per frame and keeps the result in shown_; draw() and
 * letter() read only that, so pattern and letter agree.
 */
#include "game/meta/settings/quality_mark.h"

#include <algorithm>

#include "engine/render/screen_draw.h"
#include "engine/scene/world.h"
#include "game/meta/settings/readability_settings.h"

namespace game {

namespace {

const eng::Color kInk = eng::Color::hex(0xFFFFFF);
const eng::Color kRim = eng::Color::hex(0x10131E, 0.9f);

void box(eng::ScreenDraw& d, const eng::ScreenRect& r, float width, eng::Color c) {
  d.line({r.x, r.y}, {r.x + r.w, r.y}, width, c);
  d.line({r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, width, c);
  d.line({r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, width, c);
  d.line({r.x, r.y + r.h}, {r.x, r.y}, width, c);
}

// A line from a to b drawn as dashes of `dash` with gaps as long.
void dashed(eng::ScreenDraw& d, eng::Vec2 a, eng::Vec2 b, float dash, float width, eng::Color c) {
  float len = glm::length(b - a);
  if (len <= 0) return;
  eng::Vec2 dir = (b - a) / len;
  // Each step covers a dash and a gap, and min() cuts the last dash at b: length 100 with dash 30
  // draws 0 to 30 and 60 to 90; length 80 draws 0 to 30 and 60 to 80.
  for (float s = 0; s < len; s += 2 * dash) d.line(a + dir * s, a + dir * std::min(s + dash, len), width, c);
}

}  // namespace

void quality_mark::lateUpdate() {
  int q = quality ? quality() : -1;
  // An unset callback, marks switched off and a quality outside 0 to 3 all become -1, which draw()
  // skips.
  shown_ = readability(world()).qualityMarks && q >= 0 && q < 4 ? q : -1;
}

void quality_mark::draw(eng::ScreenDraw& d, const eng::ui::Placement& where) const {
  if (shown_ < 0) return;
  const eng::ScreenRect& full = where.rect;
  // Line widths and insets scale with the shorter side: 160 gives 4, while sides under 80 stay at
  // 2 and sides over 240 at 6.
  const float unit = std::clamp(std::min(full.w, full.h) / 40.0f, 2.0f, 6.0f);
  const eng::ScreenRect r = full.inset(unit * 1.5f);
  switch (shown_) {
    case 0: box(d, r, unit * 0.8f, kInk); break;
    case 1: {
      // The longer side is nine dashes long, five drawn and four gaps, so its pattern ends with a
      // dash at the corner.
      float dash = std::max(r.w, r.h) / 9.0f;
      dashed(d, {r.x, r.y}, {r.x + r.w, r.y}, dash, unit, kInk);
      dashed(d, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, dash, unit, kInk);
      dashed(d, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, dash, unit, kInk);
      dashed(d, {r.x, r.y + r.h}, {r.x, r.y}, dash, unit, kInk);
      break;
    }
    case 2:
      box(d, r, unit * 0.7f, kInk);
      box(d, r.inset(unit * 2.2f), unit * 0.7f, kInk);
      break;
    // Only quality 3 gets here, because lateUpdate() lets nothing above it through.
    default: {
      box(d, r, unit * 1.6f, kInk);
      float t = std::min(r.w, r.h) * 0.22f;
      d.line({r.x, r.y + t}, {r.x + t, r.y}, unit * 1.2f, kInk);
      d.line({r.x + r.w - t, r.y}, {r.x + r.w, r.y + t}, unit * 1.2f, kInk);
      d.line({r.x + r.w, r.y + r.h - t}, {r.x + r.w - t, r.y + r.h}, unit * 1.2f, kInk);
      d.line({r.x + t, r.y + r.h}, {r.x, r.y + r.h - t}, unit * 1.2f, kInk);
      break;
    }
  }
  // The letter on a dark badge in the top-left corner.
  const float side = std::clamp(std::min(full.w, full.h) * 0.32f, 28.0f, 64.0f);
  // y grows upward here, so the top edge is full.y + full.h and the badge hangs one unit below it.
  eng::ScreenRect badge{full.x + unit, full.y + full.h - side - unit, side, side};
  eng::PanelStyle s;
  s.fillTop = s.fillBottom = kRim;
  s.border = kInk;
  s.borderWidth = std::max(2.0f, unit * 0.5f);
  s.cornerRadius = side * 0.25f;
  d.panel(badge, s);
  eng::TextStyle t;
  t.size = side * 0.78f;
  t.color = kInk;
  d.text(letter(), badge, t);
}

}  // namespace game
