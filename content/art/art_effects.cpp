// Projectiles, hits, enemy shots, warnings and pickups. Weapon effects are bright on transparent black, made
// to be drawn additively; pickups and stones have rims like the characters.
#include <cmath>

#include "content/art/art_style.h"

namespace content::art {

namespace {

// Paints each picture with one function that lays shapes into a Painter from back to front:
// usually a soft glow, then an outlined body, then highlights. Coordinates are centred on the
// image, with y running -1..1 upwards and x running -aspect..aspect, so a drawing suits just the
// aspect it was laid out for. Helpers such as bolt, shot and gem take a colour or a path and serve
// several pictures. addEffects binds every picture to its name, world size and pixel density, and
// the functions share no state.
Rgba white(float a = 1.0f) { return Rgba(1, 1, 1, a); }

// ---- weapon skills

void flame(Painter& p) {
  // One outline serves all three layers: a round tail and a tip that points along +x, scaled by s
  // about the origin.
  auto tongue = [](float s) {
    return unite(circle({-0.3f * s, 0}, 0.5f * s), polygon({{-0.5f * s, 0.42f * s}, {0.95f * s, 0.0f}, {-0.5f * s, -0.42f * s}}));
  };
  p.fillSoft(tongue(1.0f), radial({-0.3f, 0}, 1.3f, rgb(0xFF7A1A, 0.9f), rgb(0xD0200A, 0.0f)), 0.25f);
  // The shift keeps the hotter layers nested towards the tail. With s = 0.7 the tip lies at 0.665
  // - 0.05 = 0.615, well inside the outer tip at 0.95.
  p.fillSoft(moved(tongue(0.7f), {-0.05f, 0}), radial({-0.35f, 0}, 0.9f, rgb(0xFFD23A), rgb(0xFF7A1A, 0.2f)), 0.15f);
  p.fillSoft(moved(tongue(0.38f), {-0.2f, 0}), solid(rgb(0xFFF8D0)), 0.12f);
}

void dart(Painter& p) {
  Shape s = star({0, 0}, 0.95f, 0.26f, 4, 45.0f);
  p.fillSoft(grow(s, 0.06f), solid(rgb(0x8FD8FF, 0.45f)), 0.12f);
  p.outlined(s, linear({-0.7f, 0.7f}, rgb(0xFFFFFF), {0.7f, -0.7f}, rgb(0x7C8CA8)), kInk, 0.06f);
  // Each facet covers one side of an arm only, which gives the star its folded look. Its tip at
  // (0.6, 0.6) lies on the diagonal, where the 45 degree turn puts the star's points, so changing
  // that angle means changing this polygon too.
  for (int i = 0; i < 4; ++i)
    p.fill(rotated(polygon({{0.0f, 0.0f}, {0.6f, 0.6f}, {0.22f, 0.05f}}), {0, 0}, i * 90.0f), white(0.55f));
  p.outlined(circle({0, 0}, 0.16f), solid(rgb(0x3A4458)), kInk, 0.05f);
}

void missile(Painter& p) {
  // Image is 2:1, x runs -2..2.
  p.fillSoft(ellipse({-1.45f, 0}, {0.6f, 0.32f}), radial({-1.2f, 0}, 0.8f, rgb(0xFFF0A0), rgb(0xFF5A1A, 0.0f)), 0.25f);
  // The fins go down before the hull, which then hides their roots.
  Shape fins = unite(polygon({{-0.9f, 0.2f}, {-1.3f, 0.78f}, {-0.5f, 0.25f}}), polygon({{-0.9f, -0.2f}, {-1.3f, -0.78f}, {-0.5f, -0.25f}}));
  body(p, fins, rgb(0xC83A3A), 0.08f, 0.0f);
  Shape hull = capsule({-0.95f, 0}, {0.9f, 0}, 0.34f);
  p.outlined(hull, linear({0, 0.34f}, rgb(0xFFFFFF), {0, -0.34f}, rgb(0x8C96A8)), kInk, 0.08f);
  // The rectangle spans x 0.70..1.40 but the hull ends at 0.9 + 0.34 = 1.24. The intersection
  // trims it to a rounded nose cap that follows the hull if its radius changes.
  p.fill(intersect(hull, rect({1.05f, 0}, {0.35f, 0.5f})), linear({0, 0.3f}, rgb(0xFF6A5A), {0, -0.3f}, rgb(0xA01A1A)));
  p.fill(intersect(hull, rect({-0.2f, 0}, {0.06f, 0.5f})), rgb(0xC83A3A));
  p.fill(capsule({-0.7f, 0.14f}, {0.7f, 0.14f}, 0.05f), white(0.7f));
}

void wheel(Painter& p) {
  Shape teeth = star({0, 0}, 0.96f, 0.74f, 12, 0.0f);
  p.fillSoft(grow(teeth, 0.05f), solid(rgb(0x6AD8FF, 0.5f)), 0.1f);
  p.outlined(teeth, radial({-0.3f, 0.3f}, 1.4f, rgb(0xFFFFFF), rgb(0x8294B4)), kInk, 0.05f);
  p.fill(ring({0, 0}, 0.55f, 0.06f), rgb(0x4A5670));
  // Subtracting a slightly smaller, shifted circle leaves a crescent. It is widest, about 0.2,
  // opposite the shift and closes to nothing on the other side. Three copies 120 degrees apart
  // make the turning of the wheel visible.
  for (int i = 0; i < 3; ++i)
    p.fill(rotated(subtract(circle({0, 0}, 0.5f), circle({0.12f, 0.1f}, 0.46f)), {0, 0}, i * 120.0f), white(0.75f));
  p.outlined(circle({0, 0}, 0.18f), solid(rgb(0x2A3244)), kInk, 0.04f);
  p.fill(circle({0, 0}, 0.07f), rgb(0x8FD8FF));
}

// A jagged bolt between two points: a wide soft glow and a white-hot core.
void bolt(Painter& p, const std::vector<Vec2>& pts, float width, Rgba color) {
  std::vector<Shape> segs, cores;
  // Testing i + 1 against the size, rather than i against size - 1, avoids unsigned wrap-around
  // for an empty list. Fewer than two points give no segments.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    segs.push_back(capsule(pts[i], pts[i + 1], width * 2.2f));
    cores.push_back(capsule(pts[i], pts[i + 1], width * 0.5f));
  }
  // The segments are united before filling so that the translucent glow is laid down once. Filled
  // one by one, they would build up brighter spots at the joints.
  p.fillSoft(unite(segs), solid(alpha(color, 0.55f)), width * 2.0f);
  p.fillSoft(unite(cores), solid(white()), width * 0.4f);
}

void lightning(Painter& p) {
  // 4:1, x runs -4..4; the beam runs the full width so it stretches from one end to the other.
  bolt(p, {{-4.0f, 0.0f}, {-2.9f, 0.35f}, {-2.0f, -0.3f}, {-0.9f, 0.4f}, {0.1f, -0.35f}, {1.1f, 0.3f}, {2.2f, -0.35f},
           {3.1f, 0.25f}, {4.0f, 0.0f}},
       0.12f, rgb(0x4FC8FF));
  // Both side branches start exactly on a corner of the main bolt, here (-2.0, -0.3). Moving that
  // corner means moving the branch's first point as well.
  bolt(p, {{-2.0f, -0.3f}, {-1.6f, -0.75f}, {-1.1f, -0.6f}}, 0.06f, rgb(0x4FC8FF));
  bolt(p, {{1.1f, 0.3f}, {1.5f, 0.78f}, {2.0f, 0.7f}}, 0.06f, rgb(0x4FC8FF));
}

void halo(Painter& p) {
  p.fillSoft(ring({0, 0}, 0.78f, 0.3f), solid(rgb(0x4FC8FF, 0.35f)), 0.2f);
  p.fill(ring({0, 0}, 0.78f, 0.05f), rgb(0xBFF0FF, 0.9f));
  for (int i = 0; i < 6; ++i) {
    // The offsets are in radians, while the step between bolts is 60 degrees, about 1.05. Each
    // bolt spans 0.9, which leaves a gap of about 0.15 before the next one.
    float a0 = i * 60.0f * kDeg2Rad, a1 = a0 + 0.5f, a2 = a0 + 0.9f;
    // Each bolt starts on the ring at 0.78, jumps outwards and ends inside it. The outer corner
    // plus the glow's radius reaches 0.92 + 0.035 * 2.2 = 0.997, so a larger radius or width would
    // be cut off at the border.
    Vec2 q0 = Vec2(std::cos(a0), std::sin(a0)) * 0.78f, q1 = Vec2(std::cos(a1), std::sin(a1)) * 0.92f,
         q2 = Vec2(std::cos(a2), std::sin(a2)) * 0.7f;
    bolt(p, {q0, q1, q2}, 0.035f, rgb(0x4FC8FF));
  }
}

void poisonPool(Painter& p) {
  // 16:11, a puddle seen from above.
  Shape pool = unite({ellipse({0, 0}, {1.25f, 0.72f}), ellipse({-0.7f, 0.3f}, {0.55f, 0.45f}), ellipse({0.75f, -0.25f}, {0.6f, 0.5f}),
                      ellipse({0.3f, 0.5f}, {0.5f, 0.35f})});
  p.fillSoft(grow(pool, 0.08f), solid(rgb(0x3AFF5A, 0.25f)), 0.15f);
  p.fill(pool, radial({0, 0}, 1.4f, rgb(0x7CFF4A, 0.75f), rgb(0x1E8A3A, 0.8f)));
  // Taking the shrunken pool away from the full one leaves a dark band 0.07 wide that follows the
  // joined outline, with no lines where the ellipses overlap.
  p.fill(subtract(pool, grow(pool, -0.07f)), rgb(0x0E4A22, 0.85f));
  for (Vec2 c : {Vec2(-0.5f, 0.1f), Vec2(0.2f, -0.2f), Vec2(0.7f, 0.2f), Vec2(-0.1f, 0.45f), Vec2(0.9f, -0.45f)}) {
    p.fill(ring(c, 0.11f, 0.035f), rgb(0xD8FFB0, 0.9f));
    p.fill(circle(c + Vec2(-0.03f, 0.04f), 0.025f), white(0.9f));
  }
  p.fill(ellipse({-0.4f, -0.3f}, {0.3f, 0.08f}), white(0.25f));
}

void bubble(Painter& p) {
  p.fill(circle({0, 0}, 0.9f), rgb(0x7CFF4A, 0.35f));
  p.fill(ring({0, 0}, 0.84f, 0.14f), rgb(0xC8FF90, 0.95f));
  p.fill(circle({-0.32f, 0.34f}, 0.2f), white(0.9f));
}

void stone(Painter& p) {
  Shape rock = polygon({{-0.7f, -0.45f}, {-0.82f, 0.15f}, {-0.4f, 0.72f}, {0.3f, 0.8f}, {0.82f, 0.3f}, {0.75f, -0.4f}, {0.2f, -0.78f}, {-0.35f, -0.75f}});
  p.fillSoft(moved(grow(rock, 0.05f), {0, -0.04f}), solid(rgb(0xFF8A3A, 0.35f)), 0.12f);
  p.outlined(rock, linear({-0.5f, 0.7f}, rgb(0xB8A898), {0.5f, -0.7f}, rgb(0x5A4E48)), kInk, 0.07f);
  // The two facets reuse corners of the rock, so edits to its outline must be repeated here. Light
  // on the upper left and shade on the lower right agree with the body's gradient.
  p.fill(intersect(rock, polygon({{-0.82f, 0.15f}, {-0.4f, 0.72f}, {0.3f, 0.8f}, {0.0f, 0.2f}})), rgb(0xE0D4C4, 0.6f));
  p.fill(intersect(rock, polygon({{0.82f, 0.3f}, {0.75f, -0.4f}, {0.2f, -0.78f}, {0.1f, -0.1f}})), rgb(0x2A2220, 0.45f));
  p.fill(capsule({-0.2f, 0.1f}, {0.15f, -0.25f}, 0.025f), rgb(0x2A2220, 0.8f));
  p.fill(capsule({0.15f, -0.25f}, {0.35f, -0.2f}, 0.02f), rgb(0x2A2220, 0.8f));
}

void explosion(Painter& p) {
  p.fillSoft(circle({0, 0}, 0.95f), radial({0, 0}, 0.95f, rgb(0xFF8A2A, 0.8f), rgb(0xB0200A, 0.0f)), 0.3f);
  // The two stars have 11 and 9 points and different turns, so their spikes don't line up and the
  // burst looks irregular.
  p.fillSoft(star({0, 0}, 0.85f, 0.45f, 11, 8.0f), solid(rgb(0xFFB03A, 0.9f)), 0.08f);
  p.fillSoft(star({0, 0}, 0.55f, 0.32f, 9, 20.0f), solid(rgb(0xFFE87A)), 0.06f);
  p.fillSoft(circle({0, 0}, 0.26f), solid(rgb(0xFFFFF0)), 0.1f);
}

void spark(Painter& p) {
  glowBall(p, {0, 0}, 0.6f, rgb(0xFFE07A), 0.2f);
  p.fillSoft(star({0, 0}, 0.98f, 0.1f, 4, 0.0f), solid(rgb(0xFFFFFF)), 0.04f);
  p.fillSoft(star({0, 0}, 0.5f, 0.08f, 4, 45.0f), solid(rgb(0xFFF0B0, 0.8f)), 0.04f);
}

void glowArt(Painter& p) { glowBall(p, {0, 0}, 0.98f, rgb(0xFFFFFF), 0.0f); }

void shockRing(Painter& p) {
  p.fillSoft(ring({0, 0}, 0.82f, 0.14f), solid(white(0.85f)), 0.12f);
  p.fill(ring({0, 0}, 0.86f, 0.04f), white());
}

void smoke(Painter& p) {
  Shape puff = unite({circle({-0.3f, -0.1f}, 0.5f), circle({0.3f, -0.05f}, 0.48f), circle({0.0f, 0.3f}, 0.5f)});
  p.fillSoft(puff, radial({-0.1f, 0.2f}, 1.0f, rgb(0xB8B8C0, 0.85f), rgb(0x5A5A66, 0.6f)), 0.25f);
}

void dust(Painter& p) {
  for (int i = 0; i < 9; ++i) {
    // Nine puffs 40 degrees apart close the circle. Their radii cycle through 0.2, 0.25 and 0.3,
    // so the largest reach 0.66 + 0.3 = 0.96 and the middle stays empty.
    float a = i * 40.0f * kDeg2Rad;
    Vec2 c = Vec2(std::cos(a), std::sin(a)) * 0.66f;
    p.fillSoft(circle(c, 0.2f + 0.05f * (i % 3)), solid(rgb(0xC8B090, 0.75f)), 0.12f);
  }
}

void slash(Painter& p) {
  // The cut-out circle is shifted to the lower right, which leaves a blade about 0.37 wide at the
  // upper left that narrows to points at both ends. The gradient below fades it towards the
  // trailing end.
  Shape arc = subtract(circle({0, 0}, 0.92f), circle({0.28f, -0.12f}, 0.86f));
  p.fillSoft(grow(arc, 0.06f), solid(rgb(0x9FE0FF, 0.5f)), 0.1f);
  p.fill(arc, linear({-0.8f, 0.5f}, white(), {0.6f, -0.8f}, white(0.2f)));
}

void sparkle(Painter& p) {
  glowBall(p, {0, 0}, 0.9f, rgb(0xFFD23A), 0.15f);
  p.outlined(star({0, 0}, 0.72f, 0.32f, 5), radial({-0.2f, 0.3f}, 0.9f, rgb(0xFFF6B0), rgb(0xFFB01A)), rgb(0x7A4A00), 0.05f);
}

// ---- enemy shots and warnings: bright cores with a dark rim, so they read on every floor

void shot(Painter& p, Rgba color, float size) {
  // The halo fades to zero alpha in the shot's own colour, not in black, so its edge doesn't
  // darken. The solid core covers roughly the inner half of it.
  p.fillSoft(circle({0, 0}, 0.95f * size), radial({0, 0}, 0.95f * size, alpha(color, 0.85f), alpha(color, 0.0f)), 0.3f);
  p.outlined(circle({0, 0}, 0.5f * size), radial({-0.12f, 0.15f}, 0.5f * size, rgb(0xFFFFFF), tint(color, 0.2f)), kInk, 0.06f);
}

void bulletPurple(Painter& p) {
  shot(p, rgb(0xB04BFF), 1.0f);
  // The spikes start at 0.42, inside the core's radius of 0.5, so they overlap its rim and no gap
  // shows at their base. This ties them to a shot of size 1.
  for (int i = 0; i < 6; ++i)
    p.fill(rotated(polygon({{0.42f, -0.08f}, {0.72f, 0.0f}, {0.42f, 0.08f}}), {0, 0}, i * 60.0f), rgb(0xE8C0FF));
}

void telegraph(Painter& p) {
  // The fill gets denser outwards, from 0.12 to 0.38 alpha, so the edge of the danger zone reads
  // clearly while the floor stays visible in the middle.
  p.fill(circle({0, 0}, 0.95f), radial({0, 0}, 0.95f, rgb(0xFF3B3B, 0.12f), rgb(0xFF3B3B, 0.38f)));
  p.fill(ring({0, 0}, 0.92f, 0.08f), rgb(0xFF5A4A, 0.95f));
  p.fill(ring({0, 0}, 0.55f, 0.03f), rgb(0xFF5A4A, 0.6f));
  p.fill(capsule({-0.2f, 0}, {0.2f, 0}, 0.03f), rgb(0xFF5A4A, 0.6f));
  p.fill(capsule({0, -0.2f}, {0, 0.2f}, 0.03f), rgb(0xFF5A4A, 0.6f));
}

void telegraphLine(Painter& p) {
  // 8:1, x runs -8..8; chevrons point along +x, the direction of the attack.
  p.fill(rect({0, 0}, {8.0f, 0.8f}), rgb(0xFF3B3B, 0.3f));
  p.fill(rect({0, 0.82f}, {8.0f, 0.12f}), rgb(0xFF5A4A, 0.9f));
  p.fill(rect({0, -0.82f}, {8.0f, 0.12f}), rgb(0xFF5A4A, 0.9f));
  // Eight chevrons stand at -7, -5 and so on up to 7. The outer ones are half a step from the
  // ends, so the spacing stays even if strips are laid end to end.
  for (float x = -7.0f; x < 8.0f; x += 2.0f)
    p.fill(polygon({{x - 0.3f, 0.5f}, {x + 0.3f, 0.0f}, {x - 0.3f, -0.5f}, {x - 0.6f, -0.5f}, {x, 0.0f}, {x - 0.6f, 0.5f}}),
           rgb(0xFF8A7A, 0.8f));
}

void hurt(Painter& p) {
  float asp = p.aspect();
  // The colour is computed per pixel. Dividing x by the aspect makes both axes run 0..1 from the
  // centre to the border, whatever the image's shape.
  p.fill(rect({0, 0}, {asp, 1.0f}), [asp](Vec2 q) {
    Vec2 e{std::abs(q.x) / asp, std::abs(q.y)};
    // The larger coordinate gives a rectangular frame and the share of the smaller one strengthens
    // the corners. Sides count a little less than top and bottom because of the 0.9.
    float d = std::max(e.x * 0.9f, e.y) + 0.25f * std::min(e.x, e.y);
    // Everything with d up to 0.62 stays clear. The middle of the top edge has d = 1, t = 0.84 and
    // alpha about 0.61, while a corner has d = 1.25, which clamps to t = 1 and alpha 0.85.
    float t = std::clamp((d - 0.62f) / 0.45f, 0.0f, 1.0f);
    return rgb(0xE0141E, t * t * 0.85f);
  });
}

// ---- pickups

void gem(Painter& p, Rgba color) {
  p.fillSoft(circle({0, 0}, 0.95f), radial({0, 0}, 0.95f, alpha(color, 0.55f), alpha(color, 0.0f)), 0.3f);
  Shape g = polygon({{0, 0.85f}, {0.55f, 0.15f}, {0, -0.85f}, {-0.55f, 0.15f}});
  p.outlined(g, solid(color), kInk, 0.08f);
  // The facets meet at (0, 0.15). Three of the four are painted over, and the lower left one keeps
  // the plain colour of the body.
  p.fill(polygon({{0, 0.85f}, {-0.55f, 0.15f}, {0, 0.15f}}), tint(color, 0.55f));
  p.fill(polygon({{0, 0.85f}, {0.55f, 0.15f}, {0, 0.15f}}), tint(color, 0.25f));
  p.fill(polygon({{0, -0.85f}, {0.55f, 0.15f}, {0, 0.15f}}), shade(color, 0.65f));
  p.fill(polygon({{-0.3f, 0.3f}, {-0.12f, 0.55f}, {-0.05f, 0.28f}}), Rgba(1, 1, 1, 0.9f));
}

void coin(Painter& p) {
  Rgba gold = rgb(0xFFC83A);
  p.outlined(circle({0, 0}, 0.85f), radial({-0.3f, 0.3f}, 1.3f, rgb(0xFFF0A0), rgb(0xD08A10)), rgb(0x5A3A00), 0.08f);
  p.fill(ring({0, 0}, 0.62f, 0.08f), shade(gold, 0.7f));
  p.fill(rect({0, 0}, {0.14f, 0.36f}, 0.06f), shade(gold, 0.65f));
  p.fill(circle({-0.35f, 0.4f}, 0.14f), Rgba(1, 1, 1, 0.8f));
}

Shape heartShape(float s) {
  // The lobes reach 0.05 * s past the middle, so they overlap and leave no slit. The triangle's
  // upper corners lie almost on the circles' outer edges, which makes the sides run on smoothly to
  // the tip.
  return unite({circle({-0.4f * s, 0.25f * s}, 0.45f * s), circle({0.4f * s, 0.25f * s}, 0.45f * s),
                polygon({{-0.83f * s, 0.1f * s}, {0.83f * s, 0.1f * s}, {0.0f, -0.85f * s}})});
}

void heart(Painter& p) {
  Shape h = heartShape(1.0f);
  p.outlined(h, radial({-0.3f, 0.4f}, 1.4f, rgb(0xFF8A8A), rgb(0xC81E32)), kInk, 0.08f);
  p.fill(ellipse({-0.4f, 0.4f}, {0.16f, 0.1f}), Rgba(1, 1, 1, 0.85f));
}

}  // namespace

// The width and height must keep the aspect that the drawing assumes: 0.8 x 0.4 gives the missile
// its 2:1 and 2.0 x 0.25 the warning line its 8:1. Changing one side alone would clip the picture
// or leave empty margins.
void addEffects(Catalog& c) {
  c.add("fx/flame", {0.8f, 0.8f}, kWorldPpu, flame);
  c.add("fx/dart", {0.5f, 0.5f}, kWorldPpu, dart);
  c.add("fx/missile", {0.8f, 0.4f}, kWorldPpu, missile);
  c.add("fx/wheel", {0.9f, 0.9f}, kWorldPpu, wheel);
  c.add("fx/lightning", {2.0f, 0.5f}, kWorldPpu, lightning);
  c.add("fx/halo", {1.5f, 1.5f}, kWorldPpu, halo);
  c.add("fx/poison", {1.6f, 1.1f}, kWorldPpu, poisonPool);
  c.add("fx/bubble", {0.3f, 0.3f}, kWorldPpu, bubble);
  c.add("fx/stone", {0.7f, 0.7f}, kWorldPpu, stone);
  c.add("fx/explosion", {1.4f, 1.4f}, kWorldPpu, explosion);
  c.add("fx/spark", {0.5f, 0.5f}, kWorldPpu, spark);
  c.add("fx/glow", {1.0f, 1.0f}, 64.0f, glowArt);
  c.add("fx/ring", {1.0f, 1.0f}, kWorldPpu, shockRing);
  c.add("fx/smoke", {1.0f, 1.0f}, 64.0f, smoke);
  c.add("fx/dust", {0.9f, 0.9f}, 96.0f, dust);
  c.add("fx/slash", {1.2f, 1.2f}, kWorldPpu, slash);
  c.add("fx/star", {0.5f, 0.5f}, kWorldPpu, sparkle);
  // Painting functions take just the Painter, so small lambdas fix the colour and size for the
  // shared shot and gem helpers.
  c.add("bullet/red", {0.35f, 0.35f}, kWorldPpu, [](Painter& p) { shot(p, rgb(0xFF3B3B), 1.0f); });
  c.add("bullet/green", {0.35f, 0.35f}, kWorldPpu, [](Painter& p) { shot(p, rgb(0x6AFF3A), 1.0f); });
  c.add("bullet/purple", {0.5f, 0.5f}, kWorldPpu, bulletPurple);
  c.add("bullet/orb", {0.45f, 0.45f}, kWorldPpu, [](Painter& p) { shot(p, rgb(0xFFE66A), 1.0f); });
  c.add("fx/telegraph", {1.0f, 1.0f}, kWorldPpu, telegraph);
  c.add("fx/telegraph_line", {2.0f, 0.25f}, kWorldPpu, telegraphLine);
  c.add("fx/hurt", {9.0f, 16.0f}, 30.0f, hurt);
  c.add("gem/blue", {0.4f, 0.4f}, kWorldPpu, [](Painter& p) { gem(p, rgb(0x3A9DFF)); });
  c.add("gem/green", {0.45f, 0.45f}, kWorldPpu, [](Painter& p) { gem(p, rgb(0x3AE07A)); });
  c.add("gem/purple", {0.55f, 0.55f}, kWorldPpu, [](Painter& p) { gem(p, rgb(0xB05AFF)); });
  c.add("pickup/coin", {0.45f, 0.45f}, kWorldPpu, coin);
  c.add("pickup/heart", {0.45f, 0.45f}, kWorldPpu, heart);
}

}  // namespace content::art
