// The hero and the monsters: bright bodies, dark rims, readable silhouettes at phone size. All face right.
#include <cmath>

#include "content/art/art_style.h"

namespace content::art {

namespace {

// Painted back to front, with y growing upward: red cloth, legs, torso, head, sword, and last the
// arm that holds it. Moving a call changes what covers what.
void hero(Painter& p) {
  Rgba skin = rgb(0xFFD1A3), blue = rgb(0x3C74E0), red = rgb(0xE23A44), gold = rgb(0xFFC83A);
  // Trails to the left because the hero faces right; the torso and the neck band painted later
  // hide its near end.
  body(p, polygon({{-0.02f, 0.06f}, {-0.66f, 0.2f}, {-0.74f, -0.06f}, {-0.52f, -0.02f}, {-0.08f, -0.14f}}), red, 0.045f, 0.2f);
  // Both legs start at y = -0.52, inside the torso, which reaches down to -0.28 - 0.3 = -0.58, so
  // no gap opens at the hips.
  body(p, capsule({-0.15f, -0.52f}, {-0.17f, -0.8f}, 0.11f), rgb(0x6B4423), 0.045f, 0.2f);
  body(p, capsule({0.14f, -0.52f}, {0.19f, -0.8f}, 0.11f), rgb(0x7A4E2A), 0.045f, 0.2f);
  Shape torso = rect({0, -0.28f}, {0.3f, 0.3f}, 0.16f);
  body(p, torso, blue);
  // The strip is wider than the torso (0.4 against 0.3 to each side); the cut trims it to the
  // torso's sides.
  part(p, intersect(torso, rect({0, -0.42f}, {0.4f, 0.055f})), rgb(0x4A2E1A));
  p.outlined(rect({0.1f, -0.42f}, {0.065f, 0.05f}, 0.015f), solid(gold), kInk, 0.02f);
  body(p, rect({0, 0.0f}, {0.3f, 0.09f}, 0.07f), red, 0.04f, 0.3f);
  Shape headS = circle({0.03f, 0.37f}, 0.36f);
  body(p, headS, skin, 0.05f, 0.3f);
  p.fill(circle({0.25f, 0.24f}, 0.07f), rgb(0xFF9A8A, 0.6f));  // cheek
  // A large circle with another cut out of it leaves a cap around the face, and three tufts join
  // it. They are united before painting so that one rim runs round the whole head of hair instead
  // of crossing it at each tuft.
  Shape hair = unite({subtract(circle({-0.03f, 0.49f}, 0.38f), circle({0.27f, 0.27f}, 0.33f)),
                      polygon({{-0.3f, 0.75f}, {-0.12f, 0.98f}, {0.0f, 0.78f}}),
                      polygon({{0.02f, 0.82f}, {0.26f, 0.96f}, {0.22f, 0.7f}}),
                      polygon({{-0.38f, 0.55f}, {-0.58f, 0.5f}, {-0.36f, 0.36f}})});
  body(p, hair, gold, 0.05f, 0.5f);
  // One eye is enough for a face turned sideways. It lies about 0.13 from the centre of the circle
  // cut from the hair, whose radius is 0.33, so the hair does not touch it.
  eye(p, {0.21f, 0.38f}, 0.085f);
  p.fill(capsule({0.1f, 0.52f}, {0.3f, 0.5f}, 0.022f), rgb(0x8A5A12));  // brow
  // Sword raised in front, then the arm holding it.
  Shape blade = polygon({{0.44f, -0.18f}, {0.58f, -0.24f}, {0.86f, 0.5f}, {0.8f, 0.62f}, {0.74f, 0.55f}});
  p.outlined(blade, linear({0.5f, 0}, rgb(0xF4F8FF), {0.7f, 0}, rgb(0x9AA8BC)), kInk, 0.045f);
  // A see-through white sliver inside the blade, without a rim of its own, so it reads as a shine
  // and not as a second blade.
  p.fill(polygon({{0.5f, -0.18f}, {0.55f, -0.2f}, {0.8f, 0.55f}}), rgb(0xFFFFFF, 0.7f));
  p.outlined(rect({0.48f, -0.25f}, {0.17f, 0.045f}, 0.02f, 22.0f), solid(gold), kInk, 0.035f);
  body(p, capsule({0.16f, -0.12f}, {0.42f, -0.3f}, 0.09f), blue, 0.045f, 0.2f);
  // The fist comes last, so that it closes over the guard and the foot of the blade.
  body(p, circle({0.46f, -0.31f}, 0.085f), skin, 0.04f, 0.0f);
}

void slime(Painter& p) {
  Rgba green = rgb(0x5FD94A);
  // The ellipse's lowest point, -0.36 - 0.5 = -0.86, is also the lower edge of the rect, -0.1 -
  // 0.76. Lowering the ellipse or raising the rect therefore cuts the base flat.
  Shape blob = intersect(unite(ellipse({0, -0.36f}, {0.86f, 0.5f}), circle({-0.02f, -0.08f}, 0.6f)),
                         rect({0, -0.1f}, {1.0f, 0.76f}));
  body(p, blob, green, 0.06f, 0.0f);
  // The dark ellipse is centred below the blob and its top is at -0.92 + 0.32 = -0.6, so the cut
  // leaves a shaded band along the base only.
  p.fill(intersect(blob, ellipse({0, -0.92f}, {1.0f, 0.32f})), rgb(0x1F6B2A, 0.6f));
  p.sheen(blob, {-0.3f, 0.25f}, 0.45f, 0.55f);
  p.fill(ellipse({-0.32f, 0.3f}, {0.12f, 0.07f}), rgb(0xFFFFFF, 0.8f));
  eye(p, {0.08f, -0.08f}, 0.13f);
  // The second eye is a little smaller and farther right, which turns the face to the right.
  eye(p, {0.42f, -0.1f}, 0.12f);
  // The rect's top, -0.5 + 0.12 = -0.38, runs through the middle of the ellipse, so only the lower
  // half is left: a smile with a flat upper edge.
  p.fill(intersect(ellipse({0.3f, -0.38f}, {0.16f, 0.1f}), rect({0.3f, -0.5f}, {0.2f, 0.12f})), kInk);
  p.fill(circle({-0.5f, -0.45f}, 0.06f), rgb(0xBFFFB0, 0.7f));
  p.fill(circle({-0.36f, -0.6f}, 0.04f), rgb(0xBFFFB0, 0.6f));
}

void bat(Painter& p) {
  Rgba purple = rgb(0x8A4FD8), dark = rgb(0x4B2A80);
  // Scalloped wings: a fan cut by circles along its lower edge.
  auto wing = [&](float side) {
    Shape w = polygon({{0.0f * side, 0.2f}, {0.7f * side, 0.7f}, {1.22f * side, 0.52f}, {1.2f * side, -0.25f},
                       {0.25f * side, -0.2f}});
    // The circles reach up to -0.38 + 0.2 = -0.18 while the wing's lower edge lies between -0.2
    // and -0.25, so the bites are shallow, about 0.03 to 0.06 deep.
    for (float x : {0.42f, 0.72f, 1.0f}) w = subtract(w, circle({x * side, -0.38f}, 0.2f));
    return w;
  };
  // The factor side mirrors the wing; both wings are finished before the ears and the body, which
  // cover their roots.
  for (float side : {-1.0f, 1.0f}) {
    Shape w = wing(side);
    body(p, w, dark, 0.05f, 0.15f);
    // Wing bones end at y = 0.6 - 0.55x: about 0.35 for x = 0.45 and 0.16 for x = 0.8.
    for (float x : {0.45f, 0.8f}) p.fill(capsule({0.1f * side, 0.2f}, {x * side, 0.6f - x * 0.55f}, 0.02f), rgb(0x2A1650));
  }
  // The ears stand on y = 0.25 to 0.35, below the body's top at 0.44, so the body painted next
  // hides their bases.
  Shape ears = unite(polygon({{-0.28f, 0.25f}, {-0.22f, 0.72f}, {-0.04f, 0.35f}}),
                     polygon({{0.06f, 0.35f}, {0.26f, 0.74f}, {0.32f, 0.25f}}));
  body(p, ears, purple, 0.05f, 0.0f);
  Shape b = ellipse({0.02f, 0.02f}, {0.36f, 0.42f});
  body(p, b, purple);
  ember(p, {-0.06f, 0.1f}, 0.07f, rgb(0xFF3B3B));
  ember(p, {0.18f, 0.1f}, 0.07f, rgb(0xFF3B3B));
  // The fangs hang from y = -0.12 to -0.26 and have no rim, which would swallow shapes this small.
  p.fill(polygon({{0.0f, -0.12f}, {0.05f, -0.26f}, {0.09f, -0.12f}}), rgb(0xFFFFFF));
  p.fill(polygon({{0.14f, -0.12f}, {0.19f, -0.26f}, {0.23f, -0.12f}}), rgb(0xFFFFFF));
}

void skeleton(Painter& p) {
  Rgba bone = rgb(0xE9E2CC), rust = rgb(0xA0522D);
  // Rusty blade held behind, then legs, ribs, skull.
  p.outlined(polygon({{0.36f, -0.3f}, {0.48f, -0.34f}, {0.86f, 0.44f}, {0.8f, 0.56f}}),
             linear({0.5f, 0}, rgb(0xC9A27E), {0.8f, 0}, rust), kInk, 0.045f);
  // The limbs and the spine are thin capsules that overlap at their ends; the pelvis painted later
  // covers the joint at y = -0.45.
  body(p, capsule({-0.14f, -0.45f}, {-0.2f, -0.85f}, 0.06f), bone, 0.04f, 0.0f);
  body(p, capsule({0.14f, -0.45f}, {0.2f, -0.85f}, 0.06f), bone, 0.04f, 0.0f);
  body(p, capsule({-0.02f, -0.45f}, {0.0f, 0.05f}, 0.06f), bone, 0.04f, 0.0f);  // spine
  for (int i = 0; i < 3; ++i) {
    // The ribs go down and get shorter: y = -0.05, -0.18, -0.31 with half widths 0.28, 0.24, 0.2.
    float y = -0.05f - i * 0.13f, w = 0.28f - i * 0.04f;
    body(p, capsule({-w, y}, {w, y}, 0.045f), bone, 0.035f, 0.0f);
  }
  body(p, rect({0, -0.48f}, {0.22f, 0.06f}, 0.05f), bone, 0.04f, 0.0f);  // pelvis
  body(p, capsule({-0.26f, -0.02f}, {-0.42f, -0.36f}, 0.05f), bone, 0.035f, 0.0f);
  body(p, capsule({0.26f, -0.02f}, {0.44f, -0.3f}, 0.05f), bone, 0.035f, 0.0f);
  // Circle and jaw are one shape, so no rim is drawn between them.
  Shape skull = unite(circle({0.04f, 0.42f}, 0.33f), rect({0.08f, 0.14f}, {0.2f, 0.12f}, 0.06f));
  body(p, skull, bone, 0.05f, 0.35f);
  p.fill(ellipse({-0.05f, 0.42f}, {0.1f, 0.12f}), kInk);
  p.fill(ellipse({0.2f, 0.42f}, {0.1f, 0.12f}), kInk);
  // The glow is smaller than the socket under it (0.04 against 0.1), so a dark ring stays around
  // each eye.
  ember(p, {-0.04f, 0.41f}, 0.04f, rgb(0xFF5A3B));
  ember(p, {0.21f, 0.41f}, 0.04f, rgb(0xFF5A3B));
  p.fill(polygon({{0.08f, 0.3f}, {0.13f, 0.22f}, {0.03f, 0.22f}}), kInk);
  // Gaps between the teeth, spread evenly about the jaw's centre, x = 0.08, and kept within its
  // height of 0.02 to 0.26.
  for (float x : {-0.02f, 0.08f, 0.18f}) p.fill(rect({x, 0.1f}, {0.022f, 0.06f}), kInk);
}

void elite(Painter& p) {
  Rgba red = rgb(0xD84A2E), horn = rgb(0xF2E6C8);
  // The back spikes come first, so the torso painted later covers their feet.
  Shape spikes = unite({polygon({{-0.6f, 0.3f}, {-0.5f, 0.62f}, {-0.36f, 0.36f}}),
                        polygon({{-0.36f, 0.4f}, {-0.22f, 0.72f}, {-0.08f, 0.42f}}),
                        polygon({{-0.82f, 0.1f}, {-0.84f, 0.42f}, {-0.6f, 0.24f}})});
  body(p, spikes, rgb(0x5A2A20), 0.045f, 0.0f);
  // The far pair of legs, in a darker red and behind the torso. The near pair follows after the
  // torso in the full body red, and that difference gives the animal its depth.
  body(p, capsule({-0.5f, -0.45f}, {-0.55f, -0.82f}, 0.12f), rgb(0x8C2E1E), 0.045f, 0.0f);
  body(p, capsule({0.2f, -0.45f}, {0.26f, -0.82f}, 0.12f), rgb(0x8C2E1E), 0.045f, 0.0f);
  Shape torso = ellipse({-0.18f, -0.12f}, {0.7f, 0.46f});
  body(p, torso, red);
  p.fill(intersect(torso, ellipse({-0.1f, -0.5f}, {0.6f, 0.2f})), rgb(0xF0B08A, 0.55f));  // belly
  body(p, capsule({-0.4f, -0.45f}, {-0.38f, -0.84f}, 0.12f), red, 0.045f, 0.0f);
  body(p, capsule({0.36f, -0.42f}, {0.44f, -0.84f}, 0.12f), red, 0.045f, 0.0f);
  // The head's left edge, 0.5 - 0.3 = 0.2, lies well inside the torso, which ends at x = 0.52, so
  // no neck is needed.
  Shape headS = rect({0.5f, 0.02f}, {0.3f, 0.26f}, 0.18f);
  body(p, headS, red, 0.05f, 0.35f);
  body(p, rect({0.72f, -0.1f}, {0.14f, 0.12f}, 0.1f), rgb(0xF0A080), 0.04f, 0.0f);  // snout
  p.fill(circle({0.78f, -0.08f}, 0.03f), kInk);
  Shape hornS = unite(taper({0.5f, 0.22f}, {0.9f, 0.62f}, 0.1f, 0.02f), taper({0.3f, 0.22f}, {0.5f, 0.72f}, 0.09f, 0.02f));
  body(p, hornS, horn, 0.045f, 0.3f);
  // A single eye, as the head is seen from the side.
  ember(p, {0.56f, 0.1f}, 0.055f, rgb(0xFFE14A));
}

void caster(Painter& p) {
  Rgba robe = rgb(0x6A3FB8), cyan = rgb(0x3FE0FF);
  // Staff behind the robe, orb on top.
  body(p, capsule({0.55f, -0.85f}, {0.6f, 0.45f}, 0.045f), rgb(0x7A4E2A), 0.035f, 0.0f);
  Shape robeS = polygon({{-0.5f, -0.88f}, {0.5f, -0.88f}, {0.26f, 0.2f}, {0.0f, 0.5f}, {-0.26f, 0.2f}});
  body(p, robeS, robe);
  // The hem is wider than the robe at that height, and the cut makes it follow the slanted sides.
  p.fill(intersect(robeS, rect({0, -0.78f}, {0.6f, 0.07f})), rgb(0xFFC83A));
  Shape hood = unite(circle({0.02f, 0.34f}, 0.34f), polygon({{-0.3f, 0.4f}, {-0.2f, 0.86f}, {0.22f, 0.5f}}));
  body(p, hood, shade(robe, 0.85f), 0.05f, 0.3f);
  // The dark hollow replaces a face: only the two glowing eyes painted on it show under the hood.
  p.fill(ellipse({0.1f, 0.28f}, {0.2f, 0.2f}), rgb(0x140C24));
  ember(p, {0.04f, 0.3f}, 0.045f, cyan);
  ember(p, {0.18f, 0.3f}, 0.045f, cyan);
  // The sleeve's round end reaches x = 0.52 + 0.08 = 0.6 and so crosses the staff, which looks
  // held.
  body(p, capsule({0.18f, 0.0f}, {0.52f, 0.1f}, 0.08f), robe, 0.04f, 0.0f);  // sleeve
  // Glow first, solid orb over it, both centred on (0.6, 0.58). The orb's lowest point, 0.58 -
  // 0.13 = 0.45, is where the staff ends; move the three together. The gradient's centre is
  // shifted up and left to place the highlight.
  glowBall(p, {0.6f, 0.58f}, 0.34f, cyan);
  p.outlined(circle({0.6f, 0.58f}, 0.13f), radial({0.56f, 0.62f}, 0.13f, rgb(0xFFFFFF), cyan), kInk, 0.035f);
}

void spitter(Painter& p) {
  Rgba toad = rgb(0x9BCB2E), spot = rgb(0x7A3FA0);
  // The back foot is darker and lies behind the body; the front one is painted at the very end,
  // over it.
  body(p, ellipse({-0.45f, -0.62f}, {0.3f, 0.16f}), shade(toad, 0.8f), 0.045f, 0.0f);
  Shape b = unite(ellipse({-0.05f, -0.3f}, {0.82f, 0.5f}), ellipse({0.25f, 0.05f}, {0.55f, 0.4f}));
  body(p, b, toad);
  p.fill(intersect(b, ellipse({0.1f, -0.62f}, {0.7f, 0.26f})), rgb(0xF2F0A0, 0.8f));  // belly
  // Unlike the belly, the spots are not cut to the body, so a spot that is moved must stay inside
  // by its own coordinates.
  for (Vec2 c : {Vec2(-0.5f, -0.05f), Vec2(-0.2f, 0.12f), Vec2(-0.62f, -0.32f), Vec2(-0.25f, -0.2f)})
    p.fill(circle(c, 0.08f), alpha(spot, 0.85f));
  // Two bumps in the body's colour rise above the head, and each eye sits 0.02 up and right of its
  // bump's centre.
  body(p, circle({0.2f, 0.42f}, 0.17f), toad, 0.045f, 0.0f);
  body(p, circle({0.52f, 0.38f}, 0.17f), toad, 0.045f, 0.0f);
  eye(p, {0.22f, 0.44f}, 0.1f, {1, 0}, rgb(0x7A0F0F));
  eye(p, {0.54f, 0.4f}, 0.1f, {1, 0}, rgb(0x7A0F0F));
  p.fill(capsule({0.35f, 0.0f}, {0.78f, 0.02f}, 0.045f), kInk);  // wide mouth
  // The drops carry on from the right end of the mouth, the lower one smaller and fainter.
  p.fill(circle({0.82f, -0.06f}, 0.1f), rgb(0x8CFF4A));  // drip of poison
  p.fill(circle({0.86f, -0.24f}, 0.06f), rgb(0x8CFF4A, 0.8f));
  body(p, ellipse({0.45f, -0.68f}, {0.28f, 0.14f}), toad, 0.045f, 0.0f);
}

void shieldBearer(Painter& p) {
  Rgba skin = rgb(0x6FA84A), steel = rgb(0x8C99AE);
  // Legs, body and head are set left of the centre to leave room for the shield on the right.
  body(p, capsule({-0.25f, -0.5f}, {-0.28f, -0.85f}, 0.1f), rgb(0x5A3A22), 0.045f, 0.0f);
  body(p, capsule({0.02f, -0.5f}, {0.05f, -0.85f}, 0.1f), rgb(0x5A3A22), 0.045f, 0.0f);
  body(p, rect({-0.12f, -0.2f}, {0.3f, 0.34f}, 0.14f), rgb(0x7A5A3A));
  Shape headS = circle({-0.12f, 0.36f}, 0.3f);
  body(p, headS, skin, 0.05f, 0.3f);
  body(p, polygon({{-0.38f, 0.42f}, {-0.72f, 0.58f}, {-0.36f, 0.24f}}), skin, 0.04f, 0.0f);  // ear
  // The circle is slightly larger than the head (0.33 against 0.3), and the rect keeps only what
  // lies above y = 0.6 - 0.2 = 0.4, which makes a dome that sits over the brow.
  body(p, intersect(circle({-0.12f, 0.4f}, 0.33f), rect({-0.12f, 0.6f}, {0.4f, 0.2f})), steel, 0.045f, 0.5f);  // helmet
  ember(p, {0.06f, 0.34f}, 0.05f, rgb(0xFFE14A));
  // The tower shield covers the front: its silhouette is the whole point of this monster.
  Shape shield = unite(rect({0.42f, -0.12f}, {0.3f, 0.6f}, 0.12f), polygon({{0.12f, -0.6f}, {0.72f, -0.6f}, {0.42f, -0.9f}}));
  body(p, shield, steel, 0.055f, 0.45f);
  // A negative amount shrinks the shield by 0.09; taking that inner shape away from the whole
  // leaves a gold border that follows the outline, point included.
  Shape inner = grow(shield, -0.09f);
  p.fill(subtract(shield, inner), rgb(0xC9A23A));
  p.fill(rect({0.42f, -0.12f}, {0.05f, 0.42f}), rgb(0xC83A3A));
  p.fill(rect({0.42f, 0.08f}, {0.2f, 0.05f}), rgb(0xC83A3A));
  // Rivets 0.2 to each side of the shield's middle, x = 0.42; they must move with the shield.
  for (Vec2 c : {Vec2(0.22f, 0.38f), Vec2(0.62f, 0.38f), Vec2(0.22f, -0.5f), Vec2(0.62f, -0.5f)})
    p.outlined(circle(c, 0.035f), solid(rgb(0xE0E6F0)), kInk, 0.015f);
}

void orbThrower(Painter& p) {
  Rgba body_ = rgb(0x2E3A6E), yellow = rgb(0xFFE66A);
  // The three tentacles spread and lean right as they fall: tops at x = -0.3, 0, 0.3 end at -0.34,
  // 0.08, 0.5.
  for (float x : {-0.3f, 0.0f, 0.3f})
    body(p, taper({x, -0.2f}, {x * 1.4f + 0.08f, -0.88f}, 0.1f, 0.03f), shade(body_, 0.9f), 0.04f, 0.0f);
  body(p, polygon({{-0.3f, 0.15f}, {-0.95f, 0.5f}, {-0.7f, 0.0f}, {-0.9f, -0.2f}, {-0.3f, -0.1f}}), rgb(0x4A5AA0), 0.045f, 0.2f);
  Shape b = circle({-0.02f, 0.05f}, 0.46f);
  body(p, b, body_, 0.055f, 0.3f);
  p.outlined(circle({0.08f, 0.1f}, 0.24f), radial({0.08f, 0.1f}, 0.24f, rgb(0xFFFFFF), rgb(0xE8E0C8)), kInk, 0.03f);
  // Iris and pupil are shifted right of the eyeball's centre, x = 0.08, so the eye looks ahead.
  // The iris ends at 0.28, still inside the white, which ends at 0.32.
  p.fill(circle({0.16f, 0.1f}, 0.12f), rgb(0xD0242A));
  p.fill(circle({0.18f, 0.1f}, 0.06f), kInk);
  p.fill(circle({0.12f, 0.15f}, 0.03f), rgb(0xFFFFFF));
  // The soft glow goes under the small white core at the same centre.
  glowBall(p, {0.64f, 0.52f}, 0.36f, yellow);
  p.fill(circle({0.64f, 0.52f}, 0.1f), rgb(0xFFFFFF));
}

void whirlwind(Painter& p) {
  Rgba teal = rgb(0x4FD8C8);
  for (int i = 0; i < 6; ++i) {
    // Runs from 0 at the lowest band to 1 at the top one; the float divisor matters, as i / 5
    // would be 0 for the first five bands.
    float t = i / 5.0f;
    // Bands rise 0.29 apart and widen from 0.16 to 0.78, while the sine sways them sideways by up
    // to 0.12. For i = 2, t = 0.4 gives y = -0.2, w = 0.41 and dx = 0.11.
    float y = -0.78f + t * 1.45f, w = 0.16f + t * 0.62f, dx = std::sin(t * 5.0f) * 0.12f;
    Shape band = ellipse({dx, y}, {w, 0.09f + t * 0.05f});
    p.outlined(band, linear({-w, 0}, tint(teal, 0.5f), {w, 0}, shade(teal, 0.55f)), kInk, 0.04f);
    // The shine scales with the band and lies left of its middle, on the light side of the
    // gradient.
    p.fill(intersect(band, rect({dx - w * 0.3f, y + 0.04f}, {w * 0.4f, 0.03f})), rgb(0xFFFFFF, 0.55f));
  }
  // Both eyes rest on the fifth band, whose centre is y = -0.78 + 0.8 * 1.45 = 0.38; changing the
  // spacing would leave them adrift.
  ember(p, {0.08f, 0.32f}, 0.05f, rgb(0xFFFFFF));
  ember(p, {0.28f, 0.3f}, 0.05f, rgb(0xFFFFFF));
  for (Vec2 c : {Vec2(-0.7f, 0.2f), Vec2(0.8f, -0.1f), Vec2(-0.5f, -0.5f)})
    p.fill(ellipse(c, {0.08f, 0.04f}), rgb(0xA0FFF0, 0.7f));
}

void flamingHead(Painter& p) {
  Rgba bone = rgb(0xF2EAD6);
  // The tongues point left, away from the way the head faces, and the circle joins them into one
  // shape whose right side the skull covers.
  Shape flames = unite({polygon({{-0.55f, 0.2f}, {-0.98f, 0.45f}, {-0.68f, 0.0f}}),
                        polygon({{-0.5f, 0.45f}, {-0.86f, 0.85f}, {-0.3f, 0.62f}}),
                        polygon({{-0.2f, 0.62f}, {-0.35f, 0.98f}, {0.1f, 0.68f}}),
                        polygon({{-0.55f, -0.15f}, {-0.95f, -0.15f}, {-0.6f, -0.35f}}), circle({-0.38f, 0.25f}, 0.42f)});
  // A blurred copy, grown by 0.08, goes under the sharp flames and shows as a halo round them.
  p.fillSoft(grow(flames, 0.08f), solid(rgb(0xFF5A1F, 0.5f)), 0.12f);
  p.outlined(flames, linear({-0.9f, 0}, rgb(0xFFE14A), {0.1f, 0}, rgb(0xFF5A1F)), kInk, 0.04f);
  Shape skull = unite(circle({0.1f, 0.12f}, 0.45f), rect({0.22f, -0.3f}, {0.26f, 0.16f}, 0.08f));
  body(p, skull, bone, 0.055f, 0.4f);
  p.fill(ellipse({0.06f, 0.12f}, {0.12f, 0.14f}), kInk);
  p.fill(ellipse({0.36f, 0.12f}, {0.12f, 0.14f}), kInk);
  ember(p, {0.07f, 0.1f}, 0.05f, rgb(0xFF8A1F));
  ember(p, {0.37f, 0.1f}, 0.05f, rgb(0xFF8A1F));
  p.fill(polygon({{0.22f, -0.04f}, {0.27f, -0.14f}, {0.17f, -0.14f}}), kInk);
  // Four tooth gaps, from x = 0.08 to 0.44, inside the jaw's span of -0.04 to 0.48.
  for (float x : {0.08f, 0.2f, 0.32f, 0.44f}) p.fill(rect({x, -0.32f}, {0.025f, 0.08f}), kInk);
}

void tether(Painter& p) {
  Rgba iron = rgb(0x6E7788);
  // The ball painted next has radius 0.56, more than the star's inner 0.5, so it hides the notches
  // and only the eight tips stand out.
  Shape spikes = star({0, 0}, 0.92f, 0.5f, 8, 11.0f);
  body(p, spikes, iron, 0.05f, 0.2f);
  Shape ball = circle({0, 0}, 0.56f);
  body(p, ball, iron, 0.05f, 0.5f);
  ember(p, {0.0f, 0.0f}, 0.2f, rgb(0xFF3B3B));
  // The dark ring lies outside the red glow and inside the ball's edge, and frames the eye.
  p.fill(ring({0, 0}, 0.4f, 0.05f), kInk);
}

void shadowArt(Painter& p) {
  // No rim here, unlike the figures: a hard outline would make the shadow look like an object. It
  // is black at 45 percent, so the ground stays visible through it.
  p.fillSoft(ellipse({0, 0}, {2.2f, 0.7f}), solid(rgb(0x000000, 0.45f)), 0.3f);
}

}  // namespace

void addCharacters(Catalog& c) {
  c.add("hero", {1.3f, 1.3f}, kWorldPpu, hero);
  c.add("monster/slime", {1.0f, 1.0f}, kWorldPpu, slime);
  // The bat is wider than high, and its wings reach x = 1.22 where the square drawings stay within
  // 1; changing this shape means checking the wing tips.
  c.add("monster/bat", {0.9f, 0.7f}, kWorldPpu, bat);
  c.add("monster/skeleton", {1.3f, 1.3f}, kWorldPpu, skeleton);
  c.add("monster/elite", {1.6f, 1.6f}, kWorldPpu, elite);
  c.add("monster/caster", {1.3f, 1.3f}, kWorldPpu, caster);
  c.add("monster/spitter", {1.1f, 1.1f}, kWorldPpu, spitter);
  c.add("monster/shield", {1.4f, 1.4f}, kWorldPpu, shieldBearer);
  c.add("monster/orb", {1.1f, 1.1f}, kWorldPpu, orbThrower);
  c.add("monster/whirl", {1.2f, 1.2f}, kWorldPpu, whirlwind);
  c.add("monster/head", {1.0f, 1.0f}, kWorldPpu, flamingHead);
  c.add("monster/tether", {0.9f, 0.9f}, kWorldPpu, tether);
  // The flattest entry, 1.0 by 0.4, to suit an ellipse of 2.2 by 0.7.
  c.add("fx/shadow", {1.0f, 0.4f}, kWorldPpu, shadowArt);
}

}  // namespace content::art
