// Panels, buttons, frames, bars, the joystick and banners. Sliced pieces keep their detail in the border
// (rims, lips, highlights) so that ScreenDraw::nineSlice can stretch the middle to any size.
#include <cmath>

#include "content/art/art_style.h"

namespace content::art {

namespace {

const Rgba kGoldTop = rgb(0xFFE48A), kGoldBottom = rgb(0xC8861A);

// The full canvas as a rounded rectangle: y runs from -1 to 1 and x from -aspect to aspect. The
// radius shrinks with the inset to keep corners concentric, and stops at zero: radius 0.3 with
// inset 0.4 gives a square corner, not a negative radius.
Shape whole(Painter& p, float radius, float inset = 0.0f) {
  return rect({0, 0}, {p.aspect() - inset, 1.0f - inset}, std::max(radius - inset, 0.0f));
}

void panel(Painter& p) {
  Shape outer = whole(p, 0.38f);
  p.fill(outer, kInk);
  // Each smaller copy leaves a border of the layer beneath: 0.05 of ink, then 0.05 of gold.
  p.fill(grow(outer, -0.05f), linear({0, 1}, kGoldTop, {0, -1}, kGoldBottom));
  Shape inner = grow(outer, -0.1f);
  p.fill(inner, linear({0, 1}, rgb(0x2C3552), {0, -1}, rgb(0x141828)));
  // Subtracting a copy shifted down by 0.06 leaves a thin strip along the top edge, which reads as
  // a highlight and follows the rounded corners.
  p.fill(subtract(inner, moved(inner, {0, -0.06f})), Rgba(1, 1, 1, 0.12f));
  // The rivets sit about 28 pixels in from the edges of the 256 pixel image, inside the 64 pixel
  // border. Moved into the middle, they would be stretched with it.
  for (Vec2 c : {Vec2(-0.78f, 0.78f), Vec2(0.78f, 0.78f), Vec2(-0.78f, -0.78f), Vec2(0.78f, -0.78f)})
    p.outlined(circle(c, 0.05f), solid(kGoldTop), kInk, 0.02f);
}

void panelDark(Painter& p) {
  Shape outer = whole(p, 0.45f);
  p.fill(outer, rgb(0x3A4260));
  Shape inner = grow(outer, -0.06f);
  p.fill(inner, linear({0, 1}, rgb(0x0A0C14), {0, -1}, rgb(0x181C2A)));
  // The same shifted-copy strip as in panel, but in black, so the top edge looks shadowed and the
  // panel looks sunk in.
  p.fill(subtract(inner, moved(inner, {0, -0.1f})), Rgba(0, 0, 0, 0.4f));
}

void panelLight(Painter& p) {
  Shape outer = whole(p, 0.45f);
  p.fill(outer, rgb(0x5A3A1A));
  Shape inner = grow(outer, -0.07f);
  p.fill(inner, linear({0, 1}, rgb(0xFFF4DA), {0, -1}, rgb(0xE6CFA0)));
  Shape line = subtract(grow(inner, -0.1f), grow(inner, -0.14f));
  p.fill(line, rgb(0xC8A060, 0.8f));
}

void button(Painter& p, Rgba color) {
  Shape outer = whole(p, 0.62f);
  p.fill(outer, kInk);
  Shape lip = grow(outer, -0.07f);
  p.fill(lip, shade(color, 0.5f));
  // Intersecting the lip with a copy moved up by 0.16 removes its lowest part. The face ends at y
  // = -0.77 while the darker lip goes on to -0.93, which gives the button its thickness.
  Shape face = intersect(lip, moved(lip, {0, 0.16f}));
  p.fill(face, linear({0, 1}, tint(color, 0.45f), {0, -0.8f}, shade(color, 0.9f)));
  // The shine covers y = 0.33 to 0.77 and is clipped to a shrunken face, so a margin of face
  // colour remains around it. Its lower edge is about 43 pixels from the top, within the 56 pixel
  // border.
  Shape shine = intersect(grow(face, -0.08f), rect({0, 0.55f}, {p.aspect(), 0.22f}));
  p.fill(shine, Rgba(1, 1, 1, 0.35f));
}

void tab(Painter& p, bool active) {
  Shape outer = whole(p, 0.4f);
  p.fill(outer, kInk);
  Shape inner = grow(outer, -0.06f);
  if (active) {
    p.fill(inner, linear({0, 1}, rgb(0xFFD86A), {0, -1}, rgb(0xB8701A)));
    // The rectangle is wider than the square tab, so inner alone limits the gloss at the sides and
    // the rectangle sets only its height.
    p.fill(intersect(inner, rect({0, 0.7f}, {1.2f, 0.25f})), Rgba(1, 1, 1, 0.3f));
  } else {
    p.fill(inner, linear({0, 1}, rgb(0x3A4260), {0, -1}, rgb(0x1E2336)));
    p.fill(intersect(inner, rect({0, 0.75f}, {1.2f, 0.2f})), Rgba(1, 1, 1, 0.08f));
  }
}

// Layers from the outside in are ink, a coloured band 0.14 wide, a thin ink line and the well.
// When empty is set, both band and well use fixed greys and q has no effect.
void frame(Painter& p, Rgba q, bool empty) {
  Shape outer = whole(p, 0.42f);
  p.fill(outer, kInk);
  Shape band = grow(outer, -0.06f);
  p.fill(band, empty ? linear({0, 1}, rgb(0x5A6070), {0, -1}, rgb(0x363A48)) : linear({0, 1}, tint(q, 0.4f), {0, -1}, shade(q, 0.6f)));
  Shape inner = grow(outer, -0.2f);
  p.fill(inner, kInk);
  Shape well = grow(outer, -0.23f);
  if (empty) {
    p.fill(well, linear({0, 1}, rgb(0x1A1E2A), {0, -1}, rgb(0x262B3A)));
  } else {
    p.fill(well, radial({0, 0.2f}, 1.2f, shade(q, 0.45f), shade(q, 0.18f)));
    // Subtracting a well shrunk by 0.16 leaves a tinted edge inside it. That edge ends 0.39 from
    // the outside, about 25 pixels, so it fits in the 36 pixel border.
    p.fill(subtract(well, grow(well, -0.16f)), alpha(q, 0.35f));
  }
  p.fill(intersect(band, rect({0, 0.9f}, {1.0f, 0.06f})), Rgba(1, 1, 1, 0.3f));
}

void barBack(Painter& p) {
  // A radius of 1 equals half the height, so the ends are full half circles. barFill uses the same
  // outline and the same 0.18 inset, which lets the two line up; change them together.
  Shape outer = whole(p, 1.0f);
  p.fill(outer, kInk);
  Shape inner = grow(outer, -0.18f);
  p.fill(inner, linear({0, 1}, rgb(0x06070C), {0, -1}, rgb(0x1E2230)));
}

void barFill(Painter& p, Rgba color) {
  Shape outer = whole(p, 1.0f);
  p.fill(outer, kInk);
  Shape inner = grow(outer, -0.18f);
  p.fill(inner, linear({0, 0.8f}, tint(color, 0.35f), {0, -0.8f}, shade(color, 0.6f)));
  p.fill(intersect(inner, rect({0, 0.42f}, {p.aspect(), 0.14f})), Rgba(1, 1, 1, 0.45f));
}

void joystickBase(Painter& p) {
  p.fill(circle({0, 0}, 0.96f), Rgba(0.04f, 0.05f, 0.1f, 0.4f));
  p.fill(ring({0, 0}, 0.92f, 0.06f), Rgba(1, 1, 1, 0.55f));
  p.fill(ring({0, 0}, 0.6f, 0.02f), Rgba(1, 1, 1, 0.18f));
  // One arrow at the top is repeated in quarter turns. Its last corner, at y = 0.76, is pulled in
  // above the base line and turns the triangle into a chevron.
  for (int i = 0; i < 4; ++i)
    p.fill(rotated(polygon({{-0.12f, 0.7f}, {0.0f, 0.82f}, {0.12f, 0.7f}, {0.0f, 0.76f}}), {0, 0}, i * 90.0f), Rgba(1, 1, 1, 0.6f));
}

void joystickKnob(Painter& p) {
  Shape s = circle({0, 0}, 0.86f);
  p.fillSoft(grow(s, 0.08f), solid(Rgba(0, 0, 0, 0.35f)), 0.1f);
  p.outlined(s, radial({-0.25f, 0.3f}, 1.3f, rgb(0xFFFFFF), rgb(0x8A9AB8)), kInk, 0.08f);
  p.fill(ring({0, 0}, 0.5f, 0.05f), Rgba(0.2f, 0.25f, 0.35f, 0.4f));
}

void ribbon(Painter& p) {
  // 4:1, x runs -4..4.
  Rgba red = rgb(0xD0303A);
  // Multiplying x by side mirrors the piece. The tails start at x = 3.0 and are drawn before the
  // band, whose end at 3.4 covers the join.
  for (float side : {-1.0f, 1.0f}) {
    Shape tail = polygon({{3.0f * side, 0.5f}, {3.95f * side, 0.5f}, {3.55f * side, -0.05f}, {3.95f * side, -0.6f}, {3.0f * side, -0.6f}});
    p.outlined(tail, linear({0, 0.5f}, shade(red, 0.8f), {0, -0.6f}, shade(red, 0.45f)), kInk, 0.08f);
    // The dark triangle fills the space between tail and band like a fold. The band reaches down
    // to y = -0.7, so just the tip from there to -0.9 stays visible.
    p.fill(polygon({{3.1f * side, -0.6f}, {3.4f * side, -0.6f}, {3.1f * side, -0.9f}}), shade(red, 0.35f));
  }
  Shape band = rect({0, 0.0f}, {3.4f, 0.7f}, 0.08f);
  p.outlined(band, linear({0, 0.7f}, tint(red, 0.3f), {0, -0.7f}, shade(red, 0.65f)), kInk, 0.08f);
  p.fill(rect({0, 0.52f}, {3.3f, 0.06f}), kGoldTop);
  p.fill(rect({0, -0.52f}, {3.3f, 0.06f}), kGoldBottom);
}

// Five tapered feathers fan out from a round shoulder that covers their roots. As t goes from 0 to
// 1, the tips move from (1.3, 0.85) to (1.85, 0.1); at i = 2 the tip is at (1.575, 0.475). side is
// 1 or -1 and mirrors x only.
Shape wingShape(float side) {
  Shape w = circle({0.9f * side, 0.1f}, 0.2f);
  for (int i = 0; i < 5; ++i) {
    float t = i / 4.0f;
    Vec2 base{(0.75f + t * 0.15f) * side, 0.1f - t * 0.1f};
    Vec2 tip{(1.3f + t * 0.55f) * side, 0.85f - t * 0.75f};
    w = unite(w, taper(base, tip, 0.22f - t * 0.02f, 0.06f));
  }
  return w;
}

void victory(Painter& p) {
  // 2:1, x runs -2..2.
  for (float side : {-1.0f, 1.0f}) {
    Shape w = wingShape(side);
    p.outlined(w, linear({0, 0.9f}, rgb(0xFFF4C0), {0, -0.6f}, rgb(0xE0A020)), kInk, 0.06f);
  }
  for (int i = 0; i < 7; ++i) {
    // Leaves are placed on a flattened arc around the lower part of the shield, each with a
    // mirrored partner. For i = 0, 200 degrees gives about (-0.73, -0.20) and (0.73, -0.20). The
    // shield comes later and covers whatever lies behind it.
    float a = (200.0f + i * 20.0f) * kDeg2Rad;
    for (float side : {-1.0f, 1.0f}) {
      Vec2 c{std::cos(a) * 0.78f * side, std::sin(a) * 0.72f + 0.05f};
      p.outlined(ellipse(c, {0.12f, 0.06f}), solid(rgb(0x5ACA4A)), kInk, 0.03f);
    }
  }
  // The rectangle and the point overlap by 0.15 in height, so they merge into one outline. defeat
  // repeats these numbers so that both banners show the same shield.
  Shape shieldS = unite(rect({0, 0.25f}, {0.6f, 0.5f}, 0.12f), polygon({{-0.6f, -0.1f}, {0.6f, -0.1f}, {0, -0.9f}}));
  p.outlined(shieldS, linear({0, 0.75f}, tint(kGoldTop, 0.3f), {0, -0.9f}, kGoldBottom), kInk, 0.07f);
  p.fill(grow(shieldS, -0.12f), linear({0, 0.6f}, rgb(0xE0343E), {0, -0.8f}, rgb(0x8A1020)));
  p.outlined(star({0, 0.08f}, 0.42f, 0.18f, 5), radial({-0.1f, 0.2f}, 0.5f, rgb(0xFFFFFF), kGoldTop), kInk, 0.04f);
}

void defeat(Painter& p) {
  for (float side : {-1.0f, 1.0f}) {
    Shape drape = polygon({{0.3f * side, 0.8f}, {1.7f * side, 0.7f}, {1.5f * side, -0.2f}, {1.25f * side, 0.1f}, {1.0f * side, -0.45f},
                           {0.8f * side, -0.1f}, {0.3f * side, -0.3f}});
    p.outlined(drape, linear({0, 0.8f}, rgb(0x6A1A24), {0, -0.4f}, rgb(0x2A0A10)), kInk, 0.06f);
  }
  Shape blade = rotated(polygon({{-0.08f, -0.2f}, {0.08f, -0.2f}, {0.08f, 0.5f}, {-0.08f, 0.42f}}), {0, 0}, 35.0f);
  // The blade is turned about the origin first and moved afterwards. In the opposite order the
  // turn would swing the offset round as well.
  p.outlined(moved(blade, {0.5f, 0.3f}), solid(rgb(0x9AA0AC)), kInk, 0.05f);
  Shape shieldS = unite(rect({0, 0.25f}, {0.6f, 0.5f}, 0.12f), polygon({{-0.6f, -0.1f}, {0.6f, -0.1f}, {0, -0.9f}}));
  p.outlined(shieldS, linear({0, 0.75f}, rgb(0xA8ACB8), {0, -0.9f}, rgb(0x4A4E5A)), kInk, 0.07f);
  p.fill(grow(shieldS, -0.12f), linear({0, 0.6f}, rgb(0x5A5E6A), {0, -0.8f}, rgb(0x2A2C34)));
  // Each stroke starts where another ends, so the round caps join into one jagged line; the fourth
  // branches off at (0.1, 0.3). The skull is drawn on top of it.
  Shape crack = unite({capsule({-0.05f, 0.75f}, {0.1f, 0.3f}, 0.035f), capsule({0.1f, 0.3f}, {-0.1f, -0.1f}, 0.035f),
                       capsule({-0.1f, -0.1f}, {0.05f, -0.6f}, 0.035f), capsule({0.1f, 0.3f}, {0.35f, 0.15f}, 0.025f)});
  p.fill(crack, kInk);
  Shape skull = unite(circle({0, 0.2f}, 0.24f), rect({0, -0.02f}, {0.13f, 0.09f}, 0.03f));
  p.outlined(skull, solid(rgb(0xD8D4C8)), kInk, 0.03f);
  p.fill(circle({-0.09f, 0.2f}, 0.06f), kInk);
  p.fill(circle({0.09f, 0.2f}, 0.06f), kInk);
}

void logo(Painter& p) {
  // A flame inside a gold ring over two crossed swords.
  for (float side : {-1.0f, 1.0f}) {
    // Both swords are turned about the origin, so they cross near the centre, where the ring and
    // disc later hide the crossing.
    Shape sword = rotated(unite({polygon({{-0.07f, -0.5f}, {0.07f, -0.5f}, {0.07f, 1.05f}, {0, 1.25f}, {-0.07f, 1.05f}}),
                                 rect({0, -0.52f}, {0.22f, 0.05f}, 0.03f), rect({0, -0.7f}, {0.05f, 0.15f})}),
                          {0, 0}, 50.0f * side);
    p.outlined(moved(sword, {0.0f, -0.05f}), linear({0, 0.9f}, rgb(0xFFFFFF), {0, -0.6f}, rgb(0x8A94A8)), kInk, 0.04f);
  }
  // The glow is drawn after the swords and so tints them too, fading to nothing at radius 0.8.
  p.fillSoft(circle({0, 0}, 0.8f), radial({0, 0}, 0.8f, rgb(0xFF7A1A, 0.6f), rgb(0xFF3A0A, 0.0f)), 0.2f);
  p.outlined(ring({0, 0}, 0.62f, 0.12f), linear({0, 0.7f}, kGoldTop, {0, -0.7f}, kGoldBottom), kInk, 0.05f);
  p.fill(circle({0, 0}, 0.54f), radial({0, -0.2f}, 0.6f, rgb(0x5A1A0A), rgb(0x1A0A08)));
  // s scales around the origin and dy is added unscaled afterwards. flameAt(1.0f, -0.05f) spans y
  // = -0.57 to 0.57, while the core at 0.55 and -0.16 spans about -0.45 to 0.18 and stays inside
  // it.
  auto flameAt = [](float s, float dy) {
    return unite(circle({0, -0.2f * s + dy}, 0.32f * s),
                 polygon({{-0.31f * s, -0.12f * s + dy}, {-0.05f * s, 0.3f * s + dy}, {0.02f * s, 0.62f * s + dy},
                          {0.16f * s, 0.26f * s + dy}, {0.31f * s, -0.12f * s + dy}}));
  };
  p.outlined(flameAt(1.0f, -0.05f), linear({0, 0.5f}, rgb(0xFFE05A), {0, -0.5f}, rgb(0xFF4A1A)), kInk, 0.04f);
  p.fill(flameAt(0.55f, -0.16f), linear({0, 0.2f}, rgb(0xFFFFF0), {0, -0.4f}, rgb(0xFFD23A)));
}

}  // namespace

// The border must stay below half the image height, or no middle is left to stretch. Buttons keep
// 128 - 2 * 56 = 16 rows and bars 64 - 2 * 28 = 8.
void addInterface(Catalog& c) {
  c.addSliced("ui/panel", 256, 256, 64, panel);
  c.addSliced("ui/panel_dark", 128, 128, 32, panelDark);
  c.addSliced("ui/panel_light", 128, 128, 32, panelLight);
  c.addSliced("ui/button", 256, 128, 56, [](Painter& p) { button(p, rgb(0xFFB42A)); });
  c.addSliced("ui/button/blue", 256, 128, 56, [](Painter& p) { button(p, rgb(0x3A8DFF)); });
  c.addSliced("ui/button/green", 256, 128, 56, [](Painter& p) { button(p, rgb(0x3AC85A)); });
  c.addSliced("ui/button/red", 256, 128, 56, [](Painter& p) { button(p, rgb(0xE8404A)); });
  c.addSliced("ui/button/gray", 256, 128, 56, [](Painter& p) { button(p, rgb(0x7A8090)); });
  c.addSliced("ui/tab", 128, 128, 32, [](Painter& p) { tab(p, false); });
  c.addSliced("ui/tab/active", 128, 128, 32, [](Painter& p) { tab(p, true); });
  // q indexes both the names and the colours, so the two tables must keep the same order and hold
  // at least four entries. The lambda copies q, because a reference would outlive the loop
  // variable if the painter ran later.
  for (int q = 0; q < 4; ++q)
    c.addSliced(std::string("ui/frame/") + kQualityNames[q], 128, 128, 36, [q](Painter& p) { frame(p, kQuality[q], false); });
  // The quality passed here is only a placeholder, since the empty frame never reads it.
  c.addSliced("ui/frame/empty", 128, 128, 36, [](Painter& p) { frame(p, kQuality[0], true); });
  c.addSliced("ui/bar/back", 256, 64, 28, barBack);
  c.addSliced("ui/bar/life", 256, 64, 28, [](Painter& p) { barFill(p, rgb(0xE8343E)); });
  c.addSliced("ui/bar/exp", 256, 64, 28, [](Painter& p) { barFill(p, rgb(0x3A9DFF)); });
  c.addSliced("ui/bar/boss", 256, 64, 28, [](Painter& p) { barFill(p, rgb(0xA24BFF)); });
  c.addSliced("ui/bar/stamina", 256, 64, 28, [](Painter& p) { barFill(p, rgb(0x4AD84A)); });
  c.add("ui/joystick/base", {1, 1}, 256.0f, joystickBase);
  c.add("ui/joystick/knob", {1, 1}, 128.0f, joystickKnob);
  c.add("ui/ribbon", {4, 1}, 128.0f, ribbon);
  // Four by two at 128 pixels per unit makes 512 x 256 pixels. Painting units still depend on the
  // height, so x runs from -2 to 2.
  c.add("ui/banner/victory", {4, 2}, 128.0f, victory);
  c.add("ui/banner/defeat", {4, 2}, 128.0f, defeat);
  c.add("ui/logo", {2, 2}, 128.0f, logo);
  // The fill reaches every edge with no rim, so 16 pixels are enough for a single flat colour.
  c.add("ui/white", {1, 1}, 16.0f, [](Painter& p) { p.fill(rect({0, 0}, {1.0f, 1.0f}), Rgba(1)); });
  c.add("ui/circle", {1, 1}, 128.0f, [](Painter& p) { p.fill(circle({0, 0}, 1.0f), Rgba(1)); });
}

}  // namespace content::art
