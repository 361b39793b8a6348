/*
 * Fills the art catalogue with plain shapes in flat, easily told colours, each given as a paint
 * function stored under its key. Later fills paint over earlier ones, so the order inside a
 * drawing matters.
 */
#include "support/test_art.h"

#include "engine/render/art_catalog.h"

namespace test::art {

using namespace eng::art;

void registerTestArt() {
  // The static's initialiser runs on the first call only, so every render test can call this
  // without adding the keys twice.
  static const bool done = [] {
    Catalog& c = catalog();
    c.add(white, {1, 1}, 16.0f, [](Painter& p) { p.fill(rect({0, 0}, {1.0f, 1.0f}), Rgba(1)); });
    c.add(disc, {1, 1}, 128.0f, [](Painter& p) { p.fill(circle({0, 0}, 1.0f), Rgba(1)); });
    c.add(figure, {1.3f, 1.3f}, 120.0f, [](Painter& p) {
      p.fill(rect({-0.2f, 0}, {0.35f, 0.8f}, 0.1f), rgb(0xD03030));
      p.fill(rect({0.5f, 0.3f}, {0.35f, 0.12f}), rgb(0x3050E0));
      p.fill(circle({-0.2f, 0.85f}, 0.15f), rgb(0xF0C080));
    });
    c.add(dome, {1, 1}, 120.0f, [](Painter& p) {
      // The circle tops out at -0.6 + 1.3 = 0.7; the rectangle keeps the part from y = -1.0 to
      // 0.6.
      p.fill(intersect(circle({0, -0.6f}, 1.3f), rect({0, -0.2f}, {1.0f, 0.8f})), rgb(0x30C040));
    });
    c.add(big, {3.2f, 3.2f}, 40.0f, [](Painter& p) { p.fill(rect({0, 0}, {0.9f, 0.9f}), rgb(0xF0D020)); });
    c.add(tile, {2, 2}, 60.0f, [](Painter& p) {
      p.fill(rect({0, 0}, {1.0f, 1.0f}), rgb(0x2E7D32));
      p.fill(rect({-0.5f, 0.5f}, {0.5f, 0.5f}), rgb(0x43A047));
      p.fill(rect({0.5f, -0.5f}, {0.5f, 0.5f}), rgb(0x43A047));
    });
    c.add(spark, {0.5f, 0.5f}, 120.0f, [](Painter& p) {
      p.fillSoft(circle({0, 0}, 0.9f), radial({0, 0}, 0.9f, rgb(0xFFE0A0), rgb(0xFF6000, 0.0f)), 0.3f);
    });
    c.addSliced(frame, 128, 128, 36, [](Painter& p) {
      Shape outer = rect({0, 0}, {1.0f, 1.0f}, 0.42f);
      p.fill(outer, rgb(0x101018));
      // Each smaller fill leaves a ring of the one before: a dark rim 0.06 wide, then an orange
      // band of 0.23 - 0.06 = 0.17.
      p.fill(grow(outer, -0.06f), rgb(0xFF9A1F));
      p.fill(grow(outer, -0.23f), rgb(0x402010));
    });
    c.addSliced(bar, 256, 64, 28, [](Painter& p) {
      // The half width is 256 / 64 = 4 against a half height of 1, so a radius of 1 makes the ends
      // half circles.
      Shape outer = rect({0, 0}, {p.aspect(), 1.0f}, 1.0f);
      p.fill(outer, rgb(0x101018));
      p.fill(grow(outer, -0.18f), rgb(0xE8343E));
    });
    c.addSliced(groove, 256, 64, 28, [](Painter& p) {
      Shape outer = rect({0, 0}, {p.aspect(), 1.0f}, 1.0f);
      p.fill(outer, rgb(0x101018));
      p.fill(grow(outer, -0.18f), rgb(0x1E2230));
    });
    return true;
  }();
  (void)done;
}

}  // namespace test::art
