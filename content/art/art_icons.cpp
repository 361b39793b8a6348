// Icons: the seven weapon skills and five stat upgrades on badges, currency, tabs and small UI symbols.
#include <cmath>

#include "content/art/art_style.h"

namespace content::art {

namespace {

// Shapes are drawn in units from -1 to 1 across the icon, so one unit is 64 pixels and a 0.06 rim
// comes out just under 4 pixels wide.
constexpr float kIconPx = 128.0f;  // icons are 1 x 1 at this many pixels
const Rgba kGold = rgb(0xFFC83A);

// A badge: a rounded square (skills) or a disc (stats) in the skill's colour, darker at the bottom, gold rim.
void badge(Painter& p, Rgba color, bool round) {
  // The disc is slightly larger than the square's half-size (0.9 against 0.88). Growing either by
  // 0.06 for the dark edge gives at most 0.96, so the badge stays inside the unit square.
  Shape s = round ? circle({0, 0}, 0.9f) : rect({0, 0}, {0.88f, 0.88f}, 0.26f);
  p.fill(grow(s, 0.06f), kInk);
  // Each layer covers the middle of the one before it. Only the outer 0.08 of this gold stays
  // visible once the inner face is painted.
  p.fill(s, linear({0, -0.9f}, rgb(0xB07A1A), {0, 0.9f}, rgb(0xFFE08A)));
  Shape inner = grow(s, -0.08f);
  p.fill(inner, radial({0, 0.35f}, 1.3f, tint(color, 0.1f), shade(color, 0.3f)));
  // The gloss ellipse reaches y = 1.17, so it is cut to the inner face. Without the intersection
  // it would lighten the gold rim as well.
  p.fill(intersect(inner, ellipse({0, 0.75f}, {0.9f, 0.42f})), Rgba(1, 1, 1, 0.12f));
}

// A symbol: dark rim, its paint, and a soft light behind so it stands off the badge.
void symbol(Painter& p, const Shape& s, const Paint& paint, float rim = 0.06f) {
  // This layer is translucent black and reaches 0.1 past the shape, beyond the default rim. It has
  // to come before the outlined shape, or it would darken the symbol itself.
  p.fillSoft(grow(s, 0.1f), solid(Rgba(0, 0, 0, 0.35f)), 0.1f);
  p.outlined(s, paint, kInk, rim);
}
// The ramp is fixed to the canvas, not to the shape painted with it. A piece from y = 0.34 down to
// 0.06 shows only about 26% to 46% of the default ramp, so a small piece that needs both end
// colours must pass its own y0 and y1.
Paint vertical(Rgba top, Rgba bottom, float y0 = 0.7f, float y1 = -0.7f) { return linear({0, y0}, top, {0, y1}, bottom); }

Shape flameShape(Vec2 c, float s) {
  return unite(circle(c + Vec2(0, -0.18f) * s, 0.42f * s),
               polygon({c + Vec2(-0.4f, -0.1f) * s, c + Vec2(-0.1f, 0.45f) * s, c + Vec2(0.05f, 0.78f) * s,
                        c + Vec2(0.2f, 0.38f) * s, c + Vec2(0.4f, -0.1f) * s}));
}

// Built upright around the origin, from -0.78 at the pommel to 0.82 at the tip, so turning it
// about the origin keeps it in the icon at any angle. Neighbouring parts overlap slightly, which
// lets the union take a single rim with no gaps.
Shape swordShape(float degrees, float scale = 1.0f) {
  Shape blade = polygon({{-0.09f * scale, -0.25f * scale}, {0.09f * scale, -0.25f * scale}, {0.09f * scale, 0.6f * scale},
                         {0.0f, 0.82f * scale}, {-0.09f * scale, 0.6f * scale}});
  Shape guard = rect({0, -0.3f * scale}, {0.3f * scale, 0.06f * scale}, 0.04f * scale);
  Shape grip = rect({0, -0.5f * scale}, {0.06f * scale, 0.16f * scale});
  Shape pommel = circle({0, -0.7f * scale}, 0.08f * scale);
  return rotated(unite({blade, guard, grip, pommel}), {0, 0}, degrees);
}

// As in flameShape, the point's base corners (0.47) fall just inside the circle, about 0.477 wide
// there, so the sides run smoothly into the round part. It spans 0.7 below c to 0.8 above at s =
// 1.
Shape dropShape(Vec2 c, float s) {
  return unite(circle(c + Vec2(0, -0.2f) * s, 0.5f * s),
               polygon({c + Vec2(-0.47f, -0.05f) * s, c + Vec2(0, 0.8f) * s, c + Vec2(0.47f, -0.05f) * s}));
}

// The corners run down the left side and back up the right. Two of them, (-0.04, -0.05) and (0.04,
// 0.12), point inwards and make the zigzag, so their order must be kept.
Shape boltShape(Vec2 c, float s) {
  return polygon({c + Vec2(0.1f, 0.8f) * s, c + Vec2(-0.42f, -0.05f) * s, c + Vec2(-0.04f, -0.05f) * s,
                  c + Vec2(-0.16f, -0.8f) * s, c + Vec2(0.42f, 0.12f) * s, c + Vec2(0.04f, 0.12f) * s});
}

// The outline passes through the neck twice, once on each side, leaving it 0.12 * s wide. Joining
// just the four outer corners in this order would lose that opening. The end caps start at 0.62 *
// s, exactly where the glass stops.
Shape hourglassShape(float s) {
  return unite({polygon({{-0.42f * s, 0.62f * s}, {0.42f * s, 0.62f * s}, {0.06f * s, 0.0f}, {0.42f * s, -0.62f * s},
                         {-0.42f * s, -0.62f * s}, {-0.06f * s, 0.0f}}),
                rect({0, 0.7f * s}, {0.52f * s, 0.08f * s}, 0.04f * s), rect({0, -0.7f * s}, {0.52f * s, 0.08f * s}, 0.04f * s)});
}

// Every bar runs through the centre and sticks out at both ends, so eight bars at 22.5 degree
// steps give sixteen teeth over the full turn. The teeth reach 0.78 * s, which is 0.22 * s beyond
// the disc.
Shape gearShape(float s) {
  Shape g = circle({0, 0}, 0.56f * s);
  for (int i = 0; i < 8; ++i) g = unite(g, rect({0, 0}, {0.13f * s, 0.78f * s}, 0.04f * s, i * 22.5f));
  // The hole is cut last because all the bars cross the centre and would fill it again.
  return subtract(g, circle({0, 0}, 0.24f * s));
}

// ---- weapon skills

void skillFlame(Painter& p) {
  badge(p, rgb(0xD8401A), false);
  symbol(p, flameShape({0, -0.05f}, 1.0f), vertical(rgb(0xFFE87A), rgb(0xFF4A1A)));
  // At half size and lowered, the core spans y = -0.52 to 0.17, well within the outer flame's
  // -0.65 to 0.73. It uses a plain fill, so no dark rim separates the two.
  p.fill(flameShape({0.02f, -0.22f}, 0.5f), vertical(rgb(0xFFFFF0), rgb(0xFFD23A)));
}

void skillDarts(Painter& p) {
  badge(p, rgb(0x3A6AA8), false);
  symbol(p, star({-0.18f, 0.12f}, 0.62f, 0.18f, 4, 45.0f), linear({-0.6f, 0.6f}, rgb(0xFFFFFF), {0.4f, -0.4f}, rgb(0x8C9AB4)));
  // The ramp's ends are moved along with the smaller star. With the first star's ramp, it would
  // show mostly the dark end.
  symbol(p, star({0.38f, -0.36f}, 0.34f, 0.1f, 4, 20.0f), linear({0.1f, 0.0f}, rgb(0xFFFFFF), {0.6f, -0.6f}, rgb(0x8C9AB4)), 0.05f);
  p.fill(circle({-0.18f, 0.12f}, 0.08f), kInk);
}

void skillMissile(Painter& p) {
  badge(p, rgb(0x8A2A3A), false);
  // The rocket is laid out along the x axis, nose to the right, and turned 40 degrees as one
  // piece. That keeps the fins simple mirror images in y.
  Shape rocket = rotated(unite({capsule({-0.45f, 0}, {0.38f, 0}, 0.17f), polygon({{0.3f, 0.17f}, {0.7f, 0}, {0.3f, -0.17f}}),
                                polygon({{-0.3f, 0.1f}, {-0.6f, 0.42f}, {-0.1f, 0.12f}}),
                                polygon({{-0.3f, -0.1f}, {-0.6f, -0.42f}, {-0.1f, -0.12f}})}),
                         {0, 0}, 40.0f);
  // The glow is placed directly in turned coordinates: the tail end (-0.62, 0) lands near (-0.48,
  // -0.40) after 40 degrees. It is drawn before the rocket so that the body covers its inner part,
  // and its colour fades to zero alpha at the edge.
  p.fillSoft(moved(circle({-0.5f, -0.42f}, 0.28f), {0, 0}), radial({-0.5f, -0.42f}, 0.3f, rgb(0xFFF0A0), rgb(0xFF6A1A, 0)), 0.1f);
  symbol(p, rocket, vertical(rgb(0xFFFFFF), rgb(0xA0A8B8)));
  // The window is given on the unturned axis and needs the same 40 degrees about the origin as the
  // rocket. Change both angles together, or it slides off the body.
  p.fill(rotated(circle({0.46f, 0}, 0.1f), {0, 0}, 40.0f), rgb(0xE03A3A));
}

void skillWheel(Painter& p) {
  badge(p, rgb(0x1A7A8A), false);
  // The centre hole is part of the shape, so the rim also follows its edge.
  symbol(p, subtract(star({0, 0}, 0.7f, 0.54f, 10, 0.0f), circle({0, 0}, 0.18f)),
         radial({-0.2f, 0.2f}, 0.9f, rgb(0xFFFFFF), rgb(0x7C8CA8)));
  p.fill(ring({0, 0}, 0.38f, 0.05f), rgb(0x3A4A60));
  p.fill(ring({0, 0}, 0.85f, 0.05f), rgb(0x8FF0FF, 0.7f));
}

void skillHalo(Painter& p) {
  badge(p, rgb(0x2A4AC8), false);
  p.fillSoft(ring({0, 0}, 0.6f, 0.2f), solid(rgb(0x8FD8FF, 0.6f)), 0.1f);
  p.fill(ring({0, 0}, 0.6f, 0.06f), rgb(0xE0F6FF));
  // The bolt's farthest corner is about 0.57 from the centre at this scale, so its fill stays just
  // inside the ring's 0.6 radius.
  symbol(p, boltShape({0, 0}, 0.7f), vertical(rgb(0xFFFFFF), rgb(0xFFE14A)));
}

void skillPoison(Painter& p) {
  badge(p, rgb(0x2A8A3A), false);
  Shape flask = unite({circle({0, -0.2f}, 0.46f), rect({0, 0.32f}, {0.14f, 0.22f}), rect({0, 0.56f}, {0.22f, 0.06f}, 0.03f)});
  symbol(p, flask, solid(rgb(0xD8F0FF, 0.95f)));
  // The liquid is a circle 0.06 smaller than the flask bulb, cut flat at y = -0.12 by the top of
  // the rectangle. Its ramp ends at -0.6, the bottom of that circle, so the full colour range is
  // used.
  p.fill(intersect(circle({0, -0.2f}, 0.4f), rect({0, -0.42f}, {0.5f, 0.3f})), vertical(rgb(0x9CFF5A), rgb(0x2AA83A), -0.1f, -0.6f));
  // Two bubbles sit in the liquid; the third has its centre above the -0.12 surface, as if it had
  // just left it.
  for (Vec2 c : {Vec2(-0.12f, -0.26f), Vec2(0.14f, -0.36f), Vec2(0.02f, -0.05f)}) p.fill(ring(c, 0.06f, 0.025f), rgb(0xE8FFD0));
  p.fill(ellipse({-0.2f, 0.0f}, {0.06f, 0.12f}), Rgba(1, 1, 1, 0.7f));
}

void skillStone(Painter& p) {
  badge(p, rgb(0x7A5A3A), false);
  // The streaks slant down to the left and end at y = 0.25, inside the rock's outline. The rock is
  // drawn after them and hides those ends.
  for (float x : {-0.45f, -0.2f, 0.05f})
    p.fill(capsule({x + 0.28f, 0.7f}, {x + 0.1f, 0.25f}, 0.04f), Rgba(1, 1, 1, 0.5f));
  Shape rock = polygon({{-0.5f, -0.3f}, {-0.58f, 0.12f}, {-0.2f, 0.48f}, {0.3f, 0.5f}, {0.6f, 0.1f}, {0.5f, -0.4f}, {0.0f, -0.62f}});
  symbol(p, rock, linear({-0.4f, 0.5f}, rgb(0xD8C8B8), {0.4f, -0.5f}, rgb(0x6A5A50)));
  p.fill(capsule({-0.1f, 0.1f}, {0.15f, -0.2f}, 0.025f), kInk);
}

// ---- stat upgrades

void statSpeed(Painter& p) {
  badge(p, rgb(0x2A9AC8), true);
  Shape boot = unite({rect({-0.1f, 0.05f}, {0.2f, 0.38f}, 0.08f), rect({0.08f, -0.32f}, {0.4f, 0.16f}, 0.12f)});
  Shape wing = polygon({{-0.28f, 0.3f}, {-0.75f, 0.55f}, {-0.62f, 0.3f}, {-0.78f, 0.22f}, {-0.6f, 0.05f}, {-0.28f, 0.05f}});
  // The wing comes before the boot, whose shaft reaches x = -0.3 and so covers the wing's inner
  // edge at -0.28.
  symbol(p, wing, vertical(rgb(0xFFFFFF), rgb(0xB8D8F0)), 0.05f);
  symbol(p, boot, vertical(rgb(0xC8844A), rgb(0x6A3A1A)));
  p.fill(rect({0.08f, -0.44f}, {0.42f, 0.05f}), rgb(0x3A2010));
}

void statAttack(Painter& p) {
  badge(p, rgb(0xC83A3A), true);
  symbol(p, swordShape(-45.0f, 0.95f), vertical(rgb(0xFFFFFF), rgb(0x9AA8BC)));
  // This repaints the crossguard in gold. The 0.95 scale and the -45 degrees repeat the sword's
  // own values, and the half-size is a little under the guard's 0.285 by 0.057, so a thin steel
  // edge remains. All of these must change together.
  p.fill(rotated(rect({0, -0.3f * 0.95f}, {0.28f, 0.05f}, 0.03f), {0, 0}, -45.0f), kGold);
}

void statLifesteal(Painter& p) {
  badge(p, rgb(0x8A1A2A), true);
  symbol(p, dropShape({0, 0}, 0.85f), radial({-0.2f, 0.1f}, 0.9f, rgb(0xFF7A7A), rgb(0xB01020)));
  // Two bars with the same centre and swapped half-sizes make a plus sign.
  p.fill(rect({0, -0.15f}, {0.2f, 0.05f}), rgb(0xFFFFFF));
  p.fill(rect({0, -0.15f}, {0.05f, 0.2f}), rgb(0xFFFFFF));
  p.fill(ellipse({-0.2f, 0.05f}, {0.07f, 0.12f}), Rgba(1, 1, 1, 0.7f));
}

void statKnockback(Painter& p) {
  badge(p, rgb(0xB87A1A), true);
  Shape head = rect({-0.1f, 0.28f}, {0.42f, 0.22f}, 0.06f, -30.0f);
  Shape handle = rotated(rect({0.0f, -0.2f}, {0.07f, 0.5f}, 0.04f), {0, 0.0f}, -30.0f);
  // The handle goes first so that the head covers its upper end.
  symbol(p, handle, vertical(rgb(0xC8844A), rgb(0x6A3A1A)), 0.05f);
  symbol(p, head, vertical(rgb(0xE8EEF6), rgb(0x6A7488)));
  // Three impact strokes fan out 30 degrees apart from (0.38, 0.3). Each begins 0.12 from that
  // point, which leaves a gap in the middle; the one at 10 degrees runs from about (0.50, 0.32) to
  // (0.77, 0.37).
  for (float a : {-20.0f, 10.0f, 40.0f}) {
    float r = a * kDeg2Rad;
    Vec2 d{std::cos(r), std::sin(r)};
    p.fill(capsule(Vec2(0.38f, 0.3f) + d * 0.12f, Vec2(0.38f, 0.3f) + d * 0.4f, 0.035f), rgb(0xFFF0B0));
  }
}

void statCooldown(Painter& p) {
  badge(p, rgb(0x4A3AB8), true);
  // The sand and wood below use fixed coordinates that fit this 0.85 scale and do not follow it.
  // The glass ends at 0.62 * 0.85, about 0.53, which is where the wooden bars begin.
  Shape glass = hourglassShape(0.85f);
  symbol(p, glass, solid(rgb(0xD8E8FF, 0.95f)));
  p.fill(polygon({{-0.22f, -0.55f}, {0.22f, -0.55f}, {0.0f, -0.2f}}), rgb(0xFFD23A));
  p.fill(polygon({{-0.12f, 0.3f}, {0.12f, 0.3f}, {0.0f, 0.1f}}), rgb(0xFFD23A));
  // The wooden bars come last. They cover the glass-coloured caps of the shape, and the lower one
  // also hides the base of the sand at y = -0.55.
  p.fill(rect({0, 0.6f}, {0.45f, 0.07f}, 0.03f), rgb(0x8A5A2A));
  p.fill(rect({0, -0.6f}, {0.45f, 0.07f}, 0.03f), rgb(0x8A5A2A));
}

// ---- currency and small symbols (no badge)

void gold(Painter& p) {
  // The coin is outlined directly in brown instead of going through symbol, so it gets neither the
  // ink rim nor the soft dark layer.
  p.outlined(circle({0, 0}, 0.82f), radial({-0.3f, 0.3f}, 1.3f, rgb(0xFFF0A0), rgb(0xD08A10)), rgb(0x5A3A00), 0.09f);
  p.fill(ring({0, 0}, 0.6f, 0.08f), rgb(0xB87A10));
  p.fill(star({0, 0}, 0.4f, 0.18f, 5), rgb(0xB87A10));
  p.fill(circle({-0.35f, 0.4f}, 0.13f), Rgba(1, 1, 1, 0.8f));
}

void stamina(Painter& p) {
  symbol(p, dropShape({0, -0.05f}, 1.0f), radial({-0.2f, 0.1f}, 1.1f, rgb(0x9CFF7A), rgb(0x1E9A3A)), 0.08f);
  // At this scale the bolt spans about y = -0.59 to 0.29, which keeps it in the round part of the
  // drop. It has its own thin rim, since yellow on green needs a dark edge.
  p.outlined(boltShape({0.02f, -0.15f}, 0.55f), solid(rgb(0xFFF04A)), kInk, 0.04f);
}

void expIcon(Painter& p) {
  symbol(p, star({0, 0}, 0.9f, 0.42f, 5), radial({-0.2f, 0.3f}, 1.1f, rgb(0xB8E8FF), rgb(0x2A7AE0)), 0.08f);
  p.fill(star({0, 0}, 0.36f, 0.16f, 5), rgb(0xFFFFFF, 0.8f));
}

// Both chest icons share this drawing and differ only in colours. The halo is skipped when glow
// has zero alpha, which is how the plain chest is drawn.
void chest(Painter& p, Rgba wood, Rgba trim, Rgba glow) {
  // The halo fades to the same colour at zero alpha, so only its strength changes towards the
  // edge, not its hue.
  if (glow.w > 0) p.fillSoft(circle({0, 0.1f}, 0.95f), radial({0, 0.1f}, 0.95f, glow, alpha(glow, 0)), 0.3f);
  Shape box = rect({0, -0.3f}, {0.78f, 0.38f}, 0.06f);
  Shape lid = unite(rect({0, 0.18f}, {0.78f, 0.14f}), ellipse({0, 0.3f}, {0.78f, 0.32f}));
  // The clip gives the lid a flat bottom at y = 0 and trims the dome from 0.62 to 0.6. The box
  // reaches up to 0.08, so the lid overlaps it and its rim draws the seam.
  lid = intersect(lid, rect({0, 0.3f}, {0.8f, 0.3f}));
  symbol(p, box, vertical(tint(wood, 0.2f), shade(wood, 0.6f), 0.1f, -0.7f), 0.07f);
  symbol(p, lid, vertical(tint(wood, 0.3f), shade(wood, 0.7f), 0.6f, 0.0f), 0.07f);
  for (float x : {-0.5f, 0.5f}) {
    // Tall strips are cut to the chest's silhouette, so the metal bands follow the curve of the
    // lid without any curve of their own.
    p.fill(intersect(unite(box, lid), rect({x, 0}, {0.09f, 0.9f})), trim);
  }
  p.fill(intersect(unite(box, lid), rect({0, 0.02f}, {0.9f, 0.06f})), trim);
  p.outlined(rect({0, -0.08f}, {0.14f, 0.17f}, 0.04f), solid(trim), kInk, 0.04f);
  p.fill(circle({0, -0.06f}, 0.04f), kInk);
}

void lockIcon(Painter& p) {
  // One capsule minus a thinner one on the same axis leaves a closed loop 0.14 thick. Its lower
  // end reaches y = -0.14 and is hidden by the body, whose top is at 0.12, so the body must be
  // drawn second.
  p.outlined(subtract(capsule({0, 0.2f}, {0, 0.45f}, 0.34f), capsule({0, 0.2f}, {0, 0.45f}, 0.2f)), solid(rgb(0xB8C0CC)), kInk, 0.06f);
  symbol(p, rect({0, -0.3f}, {0.55f, 0.42f}, 0.1f), vertical(rgb(0xFFE08A), rgb(0xB87A10)));
  p.fill(unite(circle({0, -0.22f}, 0.1f), rect({0, -0.4f}, {0.04f, 0.14f})), kInk);
}

// Both states use the same star and rim, so a filled star can replace an empty one without
// shifting.
void starIcon(Painter& p, bool filled) {
  if (filled)
    symbol(p, star({0, -0.05f}, 0.92f, 0.4f, 5), radial({-0.2f, 0.3f}, 1.1f, rgb(0xFFF6B0), rgb(0xFFA81A)), 0.08f);
  else
    symbol(p, star({0, -0.05f}, 0.92f, 0.4f, 5), solid(rgb(0x3A3F50)), 0.08f);
}

void settings(Painter& p) { symbol(p, gearShape(1.05f), radial({-0.2f, 0.3f}, 1.1f, rgb(0xE8EEF6), rgb(0x7A8498))); }

void gift(Painter& p) {
  Rgba red = rgb(0xE0343E), goldC = kGold;
  symbol(p, rect({0, -0.3f}, {0.66f, 0.42f}, 0.06f), vertical(tint(red, 0.2f), shade(red, 0.6f)));
  symbol(p, rect({0, 0.2f}, {0.76f, 0.14f}, 0.05f), vertical(tint(red, 0.3f), shade(red, 0.7f)));
  // The ribbon runs over box and lid alike, up to y = 0.56, so its top end is behind the bow.
  p.fill(rect({0, -0.1f}, {0.12f, 0.66f}), goldC);
  for (float side : {-1.0f, 1.0f})
    p.outlined(ellipse({0.24f * side, 0.5f}, {0.24f, 0.14f}), solid(goldC), kInk, 0.05f);
  // The two loops meet at x = 0, and the knot is drawn last to cover the joint.
  p.outlined(circle({0, 0.44f}, 0.1f), solid(goldC), kInk, 0.04f);
}

void sweep(Painter& p) {
  // The arrowheads overlap: the left one ends at x = 0.03 and the right one starts at -0.08. The
  // right one is drawn later and lies on top.
  for (float x : {-0.32f, 0.22f})
    symbol(p, polygon({{x - 0.3f, 0.55f}, {x + 0.35f, 0.0f}, {x - 0.3f, -0.55f}}), vertical(rgb(0xFFE87A), rgb(0xFF9A1A)));
}

void pauseIcon(Painter& p) {
  for (float x : {-0.3f, 0.3f}) symbol(p, rect({x, 0}, {0.16f, 0.62f}, 0.06f), vertical(rgb(0xFFFFFF), rgb(0xB8C0CC)));
}

void closeIcon(Painter& p) {
  // The bars are joined before they are outlined, so no rim crosses the middle of the X.
  Shape x = unite(rect({0, 0}, {0.7f, 0.14f}, 0.07f, 45.0f), rect({0, 0}, {0.7f, 0.14f}, 0.07f, -45.0f));
  symbol(p, x, vertical(rgb(0xFFFFFF), rgb(0xC8CCD8)));
}

void sound(Painter& p) {
  symbol(p, polygon({{-0.7f, 0.22f}, {-0.36f, 0.22f}, {0.05f, 0.58f}, {0.05f, -0.58f}, {-0.36f, -0.22f}, {-0.7f, -0.22f}}),
         vertical(rgb(0xFFFFFF), rgb(0xB8C0CC)));
  // The rings are centred on the speaker's front edge at x = 0.05, and the rectangle starts at
  // that same x. Only their right halves survive, as sound waves.
  for (float r : {0.35f, 0.6f})
    p.outlined(intersect(ring({0.05f, 0}, r, 0.09f), rect({0.6f, 0}, {0.55f, 0.9f})), solid(rgb(0xFFFFFF)), kInk, 0.04f);
}

void music(Painter& p) {
  // The beam runs from x = -0.19 to 0.66, the outer edges of the two stems. Moving a stem means
  // moving the beam's corners too.
  Shape note = unite({ellipse({-0.35f, -0.45f}, {0.24f, 0.18f}), ellipse({0.4f, -0.3f}, {0.24f, 0.18f}),
                      rect({-0.14f, 0.1f}, {0.05f, 0.56f}), rect({0.61f, 0.25f}, {0.05f, 0.56f}),
                      polygon({{-0.19f, 0.66f}, {0.66f, 0.8f}, {0.66f, 0.6f}, {-0.19f, 0.46f}})});
  symbol(p, note, vertical(rgb(0xFFFFFF), rgb(0xB8C0CC)));
}

void joystickIcon(Painter& p) {
  symbol(p, ring({0, -0.1f}, 0.62f, 0.12f), solid(rgb(0xB8C0CC)));
  symbol(p, circle({0.15f, 0.02f}, 0.3f), radial({0.05f, 0.12f}, 0.4f, rgb(0xFFFFFF), rgb(0x8A94A8)));
}

void advert(Painter& p) {
  symbol(p, rect({0, 0}, {0.82f, 0.6f}, 0.14f), vertical(rgb(0x5ADA6A), rgb(0x1E8A3A)));
  p.outlined(polygon({{-0.18f, 0.3f}, {0.34f, 0}, {-0.18f, -0.3f}}), solid(rgb(0xFFFFFF)), kInk, 0.04f);
}

void skullIcon(Painter& p) {
  Shape s = unite(circle({0, 0.1f}, 0.6f), rect({0, -0.42f}, {0.34f, 0.22f}, 0.08f));
  symbol(p, s, vertical(rgb(0xFFFFFF), rgb(0xC8C0AA)));
  p.fill(ellipse({-0.22f, 0.08f}, {0.16f, 0.18f}), kInk);
  p.fill(ellipse({0.22f, 0.08f}, {0.16f, 0.18f}), kInk);
  p.fill(polygon({{0, -0.1f}, {0.08f, -0.24f}, {-0.08f, -0.24f}}), kInk);
  for (float x : {-0.16f, 0.0f, 0.16f}) p.fill(rect({x, -0.5f}, {0.03f, 0.1f}), kInk);
}

void clock(Painter& p) {
  symbol(p, circle({0, 0}, 0.82f), radial({-0.2f, 0.3f}, 1.2f, rgb(0xFFFFFF), rgb(0xC8D0DC)));
  p.fill(ring({0, 0}, 0.7f, 0.06f), rgb(0x3A4458));
  p.fill(capsule({0, 0}, {0, 0.5f}, 0.06f), kInk);
  p.fill(capsule({0, 0}, {0.36f, -0.12f}, 0.06f), kInk);
  // The hub comes after the hands and covers the point where they meet.
  p.fill(circle({0, 0}, 0.09f), rgb(0xE03A3A));
}

void unknown(Painter& p) {
  symbol(p, circle({0, 0}, 0.85f), solid(rgb(0x5A6070)));
  // The question mark's hook is a ring cut to its upper half plus its lower right part, with a
  // notch taken out at the left end. The ring's lower end meets the stem, which runs from y = 0 to
  // -0.28, and the dot sits clear below it.
  Shape q = unite({subtract(intersect(ring({0, 0.2f}, 0.3f, 0.16f), unite(rect({0, 0.5f}, {0.6f, 0.3f}), rect({0.3f, 0.2f}, {0.3f, 0.3f}))),
                            rect({-0.4f, 0.1f}, {0.1f, 0.1f})),
                   rect({0.0f, -0.14f}, {0.08f, 0.14f}), circle({0, -0.5f}, 0.1f)});
  p.fill(q, rgb(0xFFFFFF));
}

// ---- bottom tabs

void tabBattle(Painter& p) {
  // The swords are two separate symbols, not a union, so the rim of the second cuts across the
  // first and shows which is in front.
  symbol(p, swordShape(40.0f, 0.95f), vertical(rgb(0xFFFFFF), rgb(0x9AA8BC)));
  symbol(p, swordShape(-40.0f, 0.95f), vertical(rgb(0xFFFFFF), rgb(0x9AA8BC)));
}

void tabEquip(Painter& p) {
  Shape armour = polygon({{-0.4f, 0.62f}, {-0.15f, 0.48f}, {0.15f, 0.48f}, {0.4f, 0.62f}, {0.75f, 0.3f}, {0.5f, 0.02f},
                          {0.42f, -0.7f}, {-0.42f, -0.7f}, {-0.5f, 0.02f}, {-0.75f, 0.3f}});
  symbol(p, armour, vertical(rgb(0xE8EEF6), rgb(0x6A7488)));
  p.fill(rect({0, -0.1f}, {0.06f, 0.5f}), rgb(0x4A5468));
  p.fill(rect({0, -0.5f}, {0.42f, 0.06f}), kGold);
}

void tabRune(Painter& p) {
  Shape stoneS = polygon({{0, 0.85f}, {0.7f, 0.4f}, {0.7f, -0.4f}, {0, -0.85f}, {-0.7f, -0.4f}, {-0.7f, 0.4f}});
  symbol(p, stoneS, vertical(rgb(0xC8A0FF), rgb(0x5A2AA0)));
  p.fill(unite({capsule({0, 0.45f}, {0, -0.45f}, 0.06f), capsule({0, 0.2f}, {0.3f, 0.45f}, 0.05f),
                capsule({0, -0.05f}, {-0.3f, 0.2f}, 0.05f)}),
         rgb(0xFFF0FF));
}

void tabShop(Painter& p) {
  Shape bag = unite(ellipse({0, -0.22f}, {0.66f, 0.56f}), polygon({{-0.3f, 0.3f}, {0.3f, 0.3f}, {0.42f, 0.58f}, {-0.42f, 0.58f}}));
  symbol(p, bag, vertical(rgb(0xD8A05A), rgb(0x7A4A1A)));
  p.fill(rect({0, 0.3f}, {0.34f, 0.05f}), rgb(0x4A2A10));
  p.outlined(circle({0, -0.25f}, 0.28f), radial({-0.1f, -0.15f}, 0.4f, rgb(0xFFF0A0), rgb(0xD08A10)), kInk, 0.04f);
}

void tabTalent(Painter& p) {
  // The page halves share the edge x = 0 and become one shape with no line between them. The spine
  // therefore has to be drawn separately afterwards.
  Shape book = unite(polygon({{-0.78f, 0.5f}, {0, 0.38f}, {0, -0.6f}, {-0.78f, -0.48f}}), polygon({{0.78f, 0.5f}, {0, 0.38f}, {0, -0.6f}, {0.78f, -0.48f}}));
  symbol(p, book, vertical(rgb(0xFFF6E0), rgb(0xD8C8A0)));
  p.fill(capsule({0, 0.38f}, {0, -0.6f}, 0.03f), rgb(0x8A6A3A));
  for (float y : {0.18f, -0.02f, -0.22f}) {
    // Each text line drops by 0.08 towards the spine, roughly following the slope of the page's
    // top edge.
    p.fill(capsule({-0.6f, y + 0.06f}, {-0.15f, y - 0.02f}, 0.02f), rgb(0xB8A070));
    p.fill(capsule({0.6f, y + 0.06f}, {0.15f, y - 0.02f}, 0.02f), rgb(0xB8A070));
  }
  p.outlined(star({0.45f, 0.62f}, 0.3f, 0.13f, 5), solid(kGold), kInk, 0.04f);
}

}  // namespace

// Registers each painter under its key. The icon helper holds c by reference, which is fine
// because it is used only during this call; the painters passed on hold no reference to anything
// local.
void addIcons(Catalog& c) {
  auto icon = [&c](const char* key, std::function<void(Painter&)> f) { c.add(key, {1.0f, 1.0f}, kIconPx, std::move(f)); };
  icon("icon/skill/flame", skillFlame);
  icon("icon/skill/darts", skillDarts);
  icon("icon/skill/missile", skillMissile);
  icon("icon/skill/wheel", skillWheel);
  icon("icon/skill/halo", skillHalo);
  icon("icon/skill/poison", skillPoison);
  icon("icon/skill/stone", skillStone);
  icon("icon/stat/speed", statSpeed);
  icon("icon/stat/attack", statAttack);
  icon("icon/stat/lifesteal", statLifesteal);
  icon("icon/stat/knockback", statKnockback);
  icon("icon/stat/cooldown", statCooldown);
  icon("icon/gold", gold);
  icon("icon/stamina", stamina);
  icon("icon/exp", expIcon);
  // chest needs colours and Painter alone is passed in, so small lambdas fix the extra arguments.
  // The same is done for the two star states below.
  icon("icon/chest", [](Painter& p) { chest(p, rgb(0xA0602A), rgb(0xC8CCD8), Rgba(0)); });
  icon("icon/chest_rare", [](Painter& p) { chest(p, rgb(0x7A3AC8), kGold, rgb(0xB05AFF, 0.6f)); });
  icon("icon/lock", lockIcon);
  icon("icon/star", [](Painter& p) { starIcon(p, true); });
  icon("icon/star_empty", [](Painter& p) { starIcon(p, false); });
  icon("icon/settings", settings);
  icon("icon/gift", gift);
  icon("icon/sweep", sweep);
  icon("icon/pause", pauseIcon);
  icon("icon/close", closeIcon);
  icon("icon/sound", sound);
  icon("icon/music", music);
  icon("icon/joystick", joystickIcon);
  icon("icon/advert", advert);
  icon("icon/skull", skullIcon);
  icon("icon/clock", clock);
  icon("icon/unknown", unknown);
  icon("icon/tab/battle", tabBattle);
  icon("icon/tab/equip", tabEquip);
  icon("icon/tab/rune", tabRune);
  icon("icon/tab/shop", tabShop);
  icon("icon/tab/talent", tabTalent);
}

}  // namespace content::art
