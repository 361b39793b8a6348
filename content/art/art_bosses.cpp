// The three bosses: twice a monster's size or more, heavier rims, glowing eyes, spikes. All face right.
#include "content/art/art_style.h"

namespace content::art {

namespace {

// Painted back to front, with y growing upward: a later call covers an earlier one, so the order
// of the calls decides what stands in front. The club goes first, the face last.
void brute(Painter& p) {
  Rgba skin = rgb(0xB5473C), iron = rgb(0x5C6270), wood = rgb(0x7A4A26), bone = rgb(0xF2E8CC);
  // Spiked club raised behind the right shoulder.
  Shape club = taper({0.42f, -0.05f}, {0.8f, 0.78f}, 0.07f, 0.19f);
  // The studs are painted before the club, whose wood then hides their middles and leaves only the
  // points sticking out.
  Shape studs = unite({star({0.72f, 0.62f}, 0.3f, 0.12f, 5, 10.0f), star({0.64f, 0.42f}, 0.22f, 0.1f, 5, 40.0f)});
  body(p, studs, iron, 0.035f, 0.2f);
  body(p, club, wood, 0.04f, 0.3f);
  body(p, capsule({-0.3f, -0.5f}, {-0.34f, -0.86f}, 0.15f), shade(skin, 0.8f), 0.04f, 0.0f);
  body(p, capsule({0.22f, -0.5f}, {0.28f, -0.86f}, 0.15f), shade(skin, 0.8f), 0.04f, 0.0f);
  body(p, ellipse({-0.34f, -0.9f}, {0.2f, 0.08f}), iron, 0.03f, 0.0f);
  body(p, ellipse({0.3f, -0.9f}, {0.2f, 0.08f}), iron, 0.03f, 0.0f);
  Shape belly = ellipse({-0.02f, -0.18f}, {0.62f, 0.5f});
  body(p, belly, skin, 0.05f, 0.35f);
  p.fill(intersect(belly, ellipse({0.06f, -0.3f}, {0.38f, 0.3f})), rgb(0xE8967A, 0.55f));
  // The rect is wider than the belly (0.7 against 0.62 to each side), so the cut makes the belt's
  // ends follow the belly's curve.
  Shape belt = intersect(belly, rect({0, -0.44f}, {0.7f, 0.08f}));
  part(p, belt, rgb(0x3A2418));
  p.outlined(circle({0.06f, -0.44f}, 0.1f), solid(bone), kInk, 0.025f);  // skull buckle
  p.fill(circle({0.03f, -0.43f}, 0.025f), kInk);
  p.fill(circle({0.1f, -0.43f}, 0.025f), kInk);
  body(p, capsule({-0.5f, 0.1f}, {-0.7f, -0.4f}, 0.13f), skin, 0.04f, 0.2f);  // near arm
  for (float side : {-1.0f, 1.0f}) {
    // The shoulder plates are not mirrored: the left one sits at x = -0.48, the right one at 0.4.
    // Each spike hangs on c, so it moves with its plate.
    Vec2 c{side < 0 ? -0.48f : 0.4f, 0.2f};
    body(p, ellipse(c, {0.24f, 0.16f}), iron, 0.04f, 0.5f);
    body(p, polygon({c + Vec2(-0.1f, 0.1f), c + Vec2(0.0f, 0.38f), c + Vec2(0.1f, 0.1f)}), iron, 0.03f, 0.0f);
  }
  // Comes after the club, so the arm's end covers the foot of the handle at (0.42, -0.05) and
  // seems to grip it.
  body(p, capsule({0.42f, 0.12f}, {0.5f, -0.12f}, 0.12f), skin, 0.04f, 0.0f);  // arm to the club
  Shape headS = rect({0.1f, 0.42f}, {0.26f, 0.24f}, 0.16f);
  body(p, headS, skin, 0.05f, 0.3f);
  // Both horns start below the top of the head (0.42 + 0.24 = 0.66) and are painted over it, so no
  // gap shows at the roots.
  Shape horns = unite(taper({-0.08f, 0.58f}, {-0.34f, 0.96f}, 0.09f, 0.02f), taper({0.28f, 0.6f}, {0.56f, 0.96f}, 0.09f, 0.02f));
  body(p, horns, bone, 0.04f, 0.4f);
  p.fill(capsule({0.02f, 0.5f}, {0.34f, 0.46f}, 0.05f), shade(skin, 0.55f));  // heavy brow
  ember(p, {0.12f, 0.42f}, 0.05f, rgb(0xFFE14A));
  ember(p, {0.28f, 0.41f}, 0.05f, rgb(0xFFE14A));
  p.fill(rect({0.2f, 0.27f}, {0.14f, 0.035f}, 0.02f), kInk);
  // Each tusk stands on the mouth's line, y = 0.27, and points up to 0.4.
  body(p, polygon({{0.1f, 0.27f}, {0.14f, 0.4f}, {0.18f, 0.27f}}), bone, 0.02f, 0.0f);  // tusks
  body(p, polygon({{0.26f, 0.27f}, {0.3f, 0.4f}, {0.34f, 0.27f}}), bone, 0.02f, 0.0f);
}

void dasher(Painter& p) {
  Rgba shell = rgb(0x2C4C9A), cyan = rgb(0x4FE8FF), steel = rgb(0xC8D2E0);
  for (int i = 0; i < 3; ++i) {
    // Far legs at x = -0.45, -0.1 and 0.25, painted first so that the shell covers their tops.
    float x = -0.45f + i * 0.35f;
    body(p, polygon({{x, -0.25f}, {x - 0.14f, -0.6f}, {x - 0.06f, -0.88f}, {x + 0.04f, -0.62f}, {x + 0.08f, -0.25f}}),
         rgb(0x1A2A5A), 0.035f, 0.0f);
  }
  // The lance: the whole boss points at where it will dash.
  Shape lance = polygon({{0.38f, 0.02f}, {0.98f, -0.04f}, {0.38f, -0.16f}});
  // The lance starts at x = 0.38, but the head painted later reaches 0.44 + 0.22 = 0.66, so only
  // the part beyond that stays in view.
  p.outlined(lance, linear({0.4f, 0.0f}, rgb(0xFFFFFF), {0.9f, -0.1f}, steel), kInk, 0.04f);
  Shape shellS = ellipse({-0.12f, -0.02f}, {0.68f, 0.44f});
  // One union, painted before the shell, which hides the bases and leaves the tips above its back.
  Shape spikes = unite({polygon({{-0.6f, 0.2f}, {-0.72f, 0.62f}, {-0.38f, 0.36f}}),
                        polygon({{-0.3f, 0.36f}, {-0.3f, 0.8f}, {-0.06f, 0.42f}}),
                        polygon({{0.0f, 0.4f}, {0.12f, 0.78f}, {0.22f, 0.34f}})});
  body(p, spikes, rgb(0x1A2A5A), 0.04f, 0.2f);
  body(p, shellS, shell, 0.055f, 0.5f);
  p.fill(intersect(shellS, capsule({-0.7f, 0.06f}, {0.5f, -0.02f}, 0.02f)), kInk);  // split of the wing cases
  for (Vec2 c : {Vec2(-0.4f, 0.2f), Vec2(-0.1f, 0.24f), Vec2(-0.3f, -0.18f), Vec2(0.05f, -0.16f)})
    ember(p, c, 0.045f, cyan);
  Shape headS = ellipse({0.44f, -0.05f}, {0.22f, 0.2f});
  body(p, headS, shade(shell, 0.8f), 0.05f, 0.4f);
  ember(p, {0.52f, 0.02f}, 0.055f, cyan);
  for (int i = 0; i < 3; ++i) {
    // Near legs, 0.15 to the right of the far ones (x = -0.3, 0.05, 0.4), in a lighter blue and
    // over the shell, so the two rows read as two sides.
    float x = -0.3f + i * 0.35f;
    body(p, polygon({{x, -0.3f}, {x + 0.12f, -0.64f}, {x + 0.04f, -0.92f}, {x + 0.18f, -0.64f}, {x + 0.1f, -0.3f}}),
         rgb(0x24386E), 0.035f, 0.0f);
  }
}

void swift(Painter& p) {
  Rgba skin = rgb(0xC9337E), wingC = rgb(0x5A1A5E), gold = rgb(0xFFC83A);
  // Multiplying each x by side mirrors one wing into the other; a new point needs the same factor
  // or the wings stop matching.
  for (float side : {-1.0f, 1.0f}) {
    Shape w = polygon({{0.05f * side, 0.25f}, {0.5f * side, 0.9f}, {0.98f * side, 0.82f}, {0.9f * side, 0.1f},
                       {0.7f * side, -0.35f}, {0.2f * side, -0.1f}});
    // The three bites are cut from w before it is painted, so the dark rim follows the scalloped
    // edge.
    for (Vec2 c : {Vec2(0.45f, -0.18f), Vec2(0.72f, -0.08f), Vec2(0.95f, 0.35f)}) w = subtract(w, circle({c.x * side, c.y}, 0.17f));
    body(p, w, wingC, 0.05f, 0.25f);
    // Wing bones fan out from (0.1, 0.3) and end lower the farther out they reach: t = 0.5 ends at
    // y = 0.55, t = 0.95 at 0.28.
    for (float t : {0.5f, 0.75f, 0.95f})
      p.fill(capsule({0.1f * side, 0.3f}, {t * side, 0.85f - t * 0.6f}, 0.02f), rgb(0x2A0A30));
  }
  // Tail ending in a barb.
  body(p, taper({-0.1f, -0.45f}, {-0.62f, -0.78f}, 0.07f, 0.03f), skin, 0.035f, 0.0f);
  // Painted over the tail's tip at (-0.62, -0.78), so the thin end vanishes into the barb.
  body(p, polygon({{-0.56f, -0.7f}, {-0.9f, -0.78f}, {-0.62f, -0.96f}}), skin, 0.035f, 0.0f);
  body(p, capsule({-0.1f, -0.4f}, {-0.16f, -0.86f}, 0.08f), shade(skin, 0.75f), 0.04f, 0.0f);
  body(p, capsule({0.12f, -0.4f}, {0.2f, -0.86f}, 0.08f), shade(skin, 0.75f), 0.04f, 0.0f);
  // Reaches down to y = -0.46, below the tops of the legs at -0.4, which keeps the hips closed.
  Shape torso = polygon({{-0.26f, 0.22f}, {0.28f, 0.22f}, {0.14f, -0.46f}, {-0.14f, -0.46f}});
  body(p, torso, skin, 0.05f, 0.4f);
  body(p, capsule({0.24f, 0.14f}, {0.5f, -0.1f}, 0.07f), skin, 0.035f, 0.0f);
  body(p, polygon({{0.48f, -0.06f}, {0.64f, -0.1f}, {0.5f, -0.2f}}), gold, 0.025f, 0.0f);  // claws
  Shape headS = circle({0.04f, 0.4f}, 0.22f);
  body(p, headS, skin, 0.05f, 0.35f);
  Shape horns = unite(taper({-0.08f, 0.54f}, {-0.28f, 0.9f}, 0.06f, 0.015f), taper({0.14f, 0.56f}, {0.36f, 0.92f}, 0.06f, 0.015f));
  body(p, horns, gold, 0.035f, 0.4f);
  // Both eyes lie right of the head's centre, x = 0.04, which turns the face to the right.
  ember(p, {0.06f, 0.42f}, 0.045f, rgb(0xFFF04A));
  ember(p, {0.19f, 0.42f}, 0.045f, rgb(0xFFF04A));
  p.fill(polygon({{0.04f, 0.3f}, {0.22f, 0.3f}, {0.13f, 0.25f}}), kInk);
}

}  // namespace

void addBosses(Catalog& c) {
  // Size and drawing belong together: the shapes use the painter's own coordinates, not the 3.2
  // given here.
  c.add("boss/brute", {3.2f, 3.2f}, kWorldPpu, brute);
  c.add("boss/dasher", {3.0f, 3.0f}, kWorldPpu, dasher);
  c.add("boss/swift", {2.6f, 2.6f}, kWorldPpu, swift);
}

}  // namespace content::art
