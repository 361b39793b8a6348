// Equipment for the six slots and runes for the six stats, each in the four quality colours 蓝 紫 橙 红.
// Higher qualities get more: a glow behind, gold trim from 橙, sparkles at 红. Empty-slot silhouettes too.
#include <cmath>

#include "content/art/art_style.h"

namespace content::art {

namespace {

// Builds equipment and rune icons out of geometric shapes and registers them under string keys.
// addItems runs through slots, rune kinds and qualities and stores a small drawing function for
// each key, which calls equipment, emptySlot, rune or socket with a Painter. Those functions paint
// back to front: glow, shadow or stone, item, accents, sparkles, so the order of their calls
// decides what covers what. Slot and kind numbers index the switches here and the name arrays in
// addItems alike, so a reordering has to be made in both. Quality indexes kQuality and
// kQualityNames without a check and must stay within 0..3.
const Rgba kSteel = rgb(0xB8C2D2), kLeather = rgb(0x8A5A32), kGoldTrim = rgb(0xFFC83A);

// The six slots in the slot enumeration's order: clothes, weapon, trousers, gloves, shoes, necklace.
Shape slotShape(int slot) {
  switch (slot) {
    case 0:  // clothes: a tunic with sleeves
      return polygon({{-0.38f, 0.66f}, {-0.12f, 0.54f}, {0.12f, 0.54f}, {0.38f, 0.66f}, {0.8f, 0.28f}, {0.56f, 0.02f},
                      {0.44f, 0.14f}, {0.44f, -0.72f}, {-0.44f, -0.72f}, {-0.44f, 0.14f}, {-0.56f, 0.02f}, {-0.8f, 0.28f}});
    case 1: {  // weapon: a broad sword, point up-right
      Shape blade = polygon({{-0.12f, -0.2f}, {0.12f, -0.2f}, {0.12f, 0.62f}, {0.0f, 0.86f}, {-0.12f, 0.62f}});
      Shape guard = rect({0, -0.26f}, {0.36f, 0.07f}, 0.05f);
      Shape grip = unite(rect({0, -0.5f}, {0.07f, 0.2f}), circle({0, -0.74f}, 0.1f));
      // The sword is modelled upright and then turned about the origin. accents repeats this angle
      // and centre for its own sword parts, so a change here must be made there too.
      return rotated(unite({blade, guard, grip}), {0, 0}, -40.0f);
    }
    case 2:  // trousers
      return polygon({{-0.52f, 0.62f}, {0.52f, 0.62f}, {0.6f, -0.72f}, {0.14f, -0.72f}, {0.0f, 0.05f}, {-0.14f, -0.72f},
                      {-0.6f, -0.72f}});
    case 3:  // gloves: a gauntlet with its thumb out
      return unite({rect({-0.02f, 0.12f}, {0.38f, 0.42f}, 0.18f), rect({-0.02f, -0.5f}, {0.32f, 0.24f}, 0.06f),
                    capsule({0.34f, 0.05f}, {0.62f, 0.32f}, 0.13f)});
    case 4:  // shoes: a boot
      return unite(rect({-0.16f, 0.16f}, {0.28f, 0.52f}, 0.1f), rect({0.1f, -0.5f}, {0.56f, 0.2f}, 0.16f));
    default:  // necklace: a chain loop and a pendant
      return unite(ring({0, 0.24f}, 0.5f, 0.07f), polygon({{0, 0.0f}, {0.3f, -0.32f}, {0, -0.8f}, {-0.3f, -0.32f}}));
  }
}

Paint slotPaint(int slot) {
  // Trousers and shoes take the leather gradient, the other slots a pale metal one. Both run from
  // upper left to lower right, which agrees with the sheen that equipment places at the upper
  // left.
  Rgba top = slot == 2 || slot == 4 ? tint(kLeather, 0.25f) : rgb(0xF0F4FA);
  Rgba bottom = slot == 2 || slot == 4 ? shade(kLeather, 0.55f) : rgb(0x6A7488);
  return linear({-0.4f, 0.7f}, top, {0.4f, -0.7f}, bottom);
}

// Quality accents drawn over the item: a band, trim, a gem of the quality's colour.
void accents(Painter& p, int slot, Rgba q, int quality) {
  // The shape is rebuilt so that bands can be cut to it: they are drawn wider than the item, and
  // intersect trims them to its outline. Without that they would stick out over the background.
  Shape s = slotShape(slot);
  // Orange (2) and red (3) get gold; blue and purple get a darker shade of their own colour.
  Rgba trim = quality >= 2 ? kGoldTrim : shade(q, 0.85f);
  switch (slot) {
    case 0:
      p.fill(intersect(s, rect({0, -0.1f}, {0.9f, 0.08f})), trim);
      p.fill(intersect(s, rect({0, 0.1f}, {0.06f, 0.5f})), q);
      break;
    case 1:
      // Repeats the guard of slotShape number for number, so the trim covers it exactly. The strip
      // after it is 0.06 wide on a blade 0.24 wide and needs no clipping.
      p.fill(rotated(rect({0, -0.26f}, {0.36f, 0.07f}, 0.05f), {0, 0}, -40.0f), trim);
      p.fill(rotated(polygon({{-0.03f, -0.16f}, {0.03f, -0.16f}, {0.03f, 0.6f}, {-0.03f, 0.6f}}), {0, 0}, -40.0f), alpha(q, 0.9f));
      break;
    case 2:
      p.fill(intersect(s, rect({0, 0.52f}, {0.7f, 0.1f})), trim);
      p.fill(intersect(s, rect({0, -0.6f}, {0.7f, 0.07f})), q);
      break;
    case 3:
      p.fill(intersect(s, rect({0, -0.3f}, {0.5f, 0.07f})), trim);
      p.fill(intersect(s, rect({-0.02f, 0.25f}, {0.3f, 0.05f})), q);
      break;
    case 4:
      p.fill(intersect(s, rect({-0.16f, 0.56f}, {0.4f, 0.1f})), trim);
      p.fill(intersect(s, rect({0.1f, -0.64f}, {0.7f, 0.06f})), q);
      break;
    default:
      // Same centre and radius as the chain but 0.03 instead of 0.07 thick, so a border of the
      // chain's own paint stays visible.
      p.fill(ring({0, 0.24f}, 0.5f, 0.03f), trim);
      break;
  }
  Vec2 gemAt = slot == 5 ? Vec2(0, -0.36f) : slot == 1 ? Vec2(0.17f, -0.2f) : slot == 4 ? Vec2(-0.16f, 0.2f) : Vec2(0, 0.22f);
  float r = slot == 5 ? 0.2f : 0.12f;
  // The gradient's centre and the white glint are both moved up and left by a share of r, so the
  // light keeps its place on the small gem (0.12) and on the necklace's large one (0.2).
  p.outlined(circle(gemAt, r), radial(gemAt + Vec2(-r * 0.3f, r * 0.3f), r * 1.2f, tint(q, 0.7f), shade(q, 0.7f)), kInk, 0.035f);
  p.fill(circle(gemAt + Vec2(-r * 0.35f, r * 0.35f), r * 0.28f), Rgba(1, 1, 1, 0.85f));
}

void qualityGlow(Painter& p, Rgba q, int quality) {
  // The centre's opacity rises with quality: 0.35, 0.47, 0.59, 0.71. It falls to zero at the
  // circle's own radius, so no hard edge shows.
  p.fillSoft(circle({0, 0}, 0.98f), radial({0, 0}, 0.98f, alpha(q, 0.35f + 0.12f * quality), alpha(q, 0.0f)), 0.3f);
}

void sparkles(Painter& p, Rgba q) {
  // Fixed spots near three corners keep the sparkles off the middle of the item.
  for (Vec2 c : {Vec2(-0.62f, 0.62f), Vec2(0.66f, -0.5f), Vec2(0.6f, 0.7f)}) {
    p.fillSoft(star(c, 0.2f, 0.04f, 4), solid(tint(q, 0.7f)), 0.02f);
    p.fill(circle(c, 0.04f), Rgba(1, 1, 1, 1));
  }
}

void equipment(Painter& p, int slot, int quality) {
  Rgba q = kQuality[quality];
  qualityGlow(p, q, quality);
  Shape s = slotShape(slot);
  // The shadow is the item's outline, slightly enlarged and moved down and right. It has to come
  // before the item, which then hides all but its edge.
  p.fillSoft(moved(grow(s, 0.06f), {0.04f, -0.06f}), solid(Rgba(0, 0, 0, 0.4f)), 0.08f);
  p.outlined(s, slotPaint(slot), kInk, 0.065f);
  p.sheen(s, {-0.3f, 0.4f}, 0.5f, 0.35f);
  accents(p, slot, q, quality);
  if (quality == 3) sparkles(p, q);
}

void emptySlot(Painter& p, int slot) {
  // The enlarged dark copy goes first and remains as a thin rim around the grey silhouette. Using
  // slotShape keeps the silhouette in step with the real item.
  p.fill(grow(slotShape(slot), 0.03f), Rgba(0.0f, 0.0f, 0.0f, 0.35f));
  p.fill(slotShape(slot), rgb(0x5A6274, 0.55f));
}

// ---- runes

Shape runeStone() {
  // Shared by rune and socket, so a rune has the same outline as the socket it fills.
  return grow(polygon({{0, 0.8f}, {0.68f, 0.4f}, {0.68f, -0.4f}, {0, -0.8f}, {-0.68f, -0.4f}, {-0.68f, 0.4f}}), 0.06f);
}

// The carved sign of each rune's stat: attack, life steal, move, knockback, cooldown, armour.
Shape runeGlyph(int kind) {
  // Signs are built from united strokes, or from a solid with a smaller one cut out, as in the
  // drop and the shield. Kind 5 and any unlisted number reach the shield.
  switch (kind) {
    case 0:
      return unite({capsule({0, -0.42f}, {0, 0.42f}, 0.07f), capsule({0, 0.42f}, {-0.24f, 0.14f}, 0.06f),
                    capsule({0, 0.42f}, {0.24f, 0.14f}, 0.06f), capsule({-0.2f, -0.22f}, {0.2f, -0.22f}, 0.06f)});
    case 1:
      return subtract(unite(circle({0, -0.12f}, 0.3f), polygon({{-0.28f, 0.0f}, {0, 0.46f}, {0.28f, 0.0f}})), circle({0, -0.12f}, 0.14f));
    case 2:
      return unite({capsule({-0.32f, 0.36f}, {0.02f, 0.0f}, 0.065f), capsule({0.02f, 0.0f}, {-0.32f, -0.36f}, 0.065f),
                    capsule({0.04f, 0.36f}, {0.38f, 0.0f}, 0.065f), capsule({0.38f, 0.0f}, {0.04f, -0.36f}, 0.065f)});
    case 3:
      return unite({ring({0, 0}, 0.18f, 0.08f), capsule({0.26f, 0.0f}, {0.46f, 0.0f}, 0.06f), capsule({-0.26f, 0.0f}, {-0.46f, 0.0f}, 0.06f),
                    capsule({0, 0.26f}, {0, 0.46f}, 0.06f), capsule({0, -0.26f}, {0, -0.46f}, 0.06f)});
    case 4:
      return unite({capsule({-0.26f, 0.4f}, {0.26f, 0.4f}, 0.05f), capsule({-0.26f, -0.4f}, {0.26f, -0.4f}, 0.05f),
                    capsule({-0.2f, 0.36f}, {0.2f, -0.36f}, 0.05f), capsule({0.2f, 0.36f}, {-0.2f, -0.36f}, 0.05f)});
    default:
      return subtract(polygon({{-0.34f, 0.38f}, {0.34f, 0.38f}, {0.3f, -0.1f}, {0, -0.46f}, {-0.3f, -0.1f}}),
                      polygon({{-0.2f, 0.26f}, {0.2f, 0.26f}, {0.17f, -0.06f}, {0, -0.3f}, {-0.17f, -0.06f}}));
  }
}

void rune(Painter& p, int kind, int quality) {
  Rgba q = kQuality[quality];
  qualityGlow(p, q, quality);
  Shape s = runeStone();
  p.outlined(s, linear({-0.4f, 0.8f}, tint(q, 0.35f), {0.4f, -0.8f}, shade(q, 0.45f)), kInk, 0.07f);
  // Taking away the stone shrunk by 0.1 leaves a band just inside its edge: gold from orange up,
  // faint white below.
  p.fill(subtract(s, grow(s, -0.1f)), quality >= 2 ? alpha(kGoldTrim, 0.9f) : Rgba(1, 1, 1, 0.25f));
  p.sheen(s, {-0.3f, 0.45f}, 0.5f, 0.3f);
  Shape g = runeGlyph(kind);
  // The coloured halo lies under the white sign, so it shows around the strokes without tinting
  // them.
  p.fillSoft(grow(g, 0.08f), solid(alpha(tint(q, 0.7f), 0.8f)), 0.1f);
  p.fill(g, rgb(0xFFFFFF));
  if (quality == 3) sparkles(p, q);
}

void socket(Painter& p) {
  Shape s = runeStone();
  // Dark at the top and lighter at the bottom, the reverse of a rune's gradient, so the stone
  // looks hollow instead of raised.
  p.outlined(s, linear({0, 0.8f}, rgb(0x12141C), {0, -0.8f}, rgb(0x2A2E3C)), rgb(0x5A6070), 0.05f);
  p.fill(subtract(s, grow(s, -0.08f)), Rgba(0, 0, 0, 0.4f));
}

}  // namespace

void addItems(Catalog& c) {
  // These words form the sprite keys and must match slotNames and runeNames in the key header, in
  // the same order. A difference would leave a requested key without a drawing.
  static const char* const slots[6] = {"clothes", "weapon", "trousers", "gloves", "shoes", "necklace"};
  static const char* const runes[6] = {"attack", "lifesteal", "move", "knockback", "cooldown", "armor"};
  for (int s = 0; s < 6; ++s) {
    for (int q = 0; q < 4; ++q) {
      // The loop numbers are captured by value, because the stored function can outlive this pass
      // of the loop. The loops add 48 quality icons and 6 silhouettes, and the socket makes 55.
      c.add(std::string("equip/") + slots[s] + "/" + kQualityNames[q], {1, 1}, 128.0f, [s, q](Painter& p) { equipment(p, s, q); });
      c.add(std::string("rune/") + runes[s] + "/" + kQualityNames[q], {1, 1}, 128.0f, [s, q](Painter& p) { rune(p, s, q); });
    }
    c.add(std::string("equip/") + slots[s] + "/empty", {1, 1}, 128.0f, [s](Painter& p) { emptySlot(p, s); });
  }
  c.add("rune/socket", {1, 1}, 128.0f, socket);
}

}  // namespace content::art
