// Arena floors: seamless 2 x 2 tiles (night meadow, crypt, lava, ice) and a wall strip per floor for the
// arena's edges. Dark, so that the bright characters stand out; features wrap around the tile's borders.
#include <cmath>
#include <cstdint>

#include "content/art/art_style.h"

namespace content::art {

namespace {

// A tile is square: x and y both run -1..1 and repeat with period 2.
constexpr float kPeriod = 2.0f;

// Paints square floor tiles whose opposite borders match and the wall strips that go with them,
// then registers both in addFloors. All variation comes from this hash through rand01, so every
// run gives the same picture and each use has its own seed number to keep patterns unrelated. A
// tile starts with a per-pixel base colour and gets small features on top. Its borders join
// because tileNoise wraps its grid, cells measures to neighbouring copies of its points, and
// wrapped repeats drawn features one period away.
std::uint32_t hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// Gives a value in 0..1 with 1 excluded: the low 24 bits are divided by 2^24, and a float holds 24
// bits exactly, so nothing rounds up to 1. The same seed and index always give the same value.
float rand01(std::uint32_t seed, std::uint32_t i) { return (hash(seed * 9781u + i * 6271u + 17u) & 0xFFFFFF) / float(0x1000000); }

// Smooth noise that repeats every `cells` cells across the tile (so the tile stays seamless).
float tileNoise(Vec2 p, int cells, std::uint32_t seed) {
  // Maps -1..1 to 0..cells. With 4 cells, x = -1 becomes 0 and x = 1 becomes 4, which the lookup
  // below wraps back to grid point 0, so both borders agree.
  Vec2 q = (p + Vec2(1.0f)) * (cells / kPeriod);
  int x0 = static_cast<int>(std::floor(q.x)), y0 = static_cast<int>(std::floor(q.y));
  float fx = q.x - x0, fy = q.y - y0;
  auto at = [&](int x, int y) {
    // The second modulo handles negative indices, as % keeps the sign in C++: for x = -1 and 4
    // cells, -1 + 4 = 3.
    x = ((x % cells) + cells) % cells;
    y = ((y % cells) + cells) % cells;
    // The index is unique for each grid point as long as cells is at most 131.
    return rand01(seed, static_cast<std::uint32_t>(y * 131 + x));
  };
  // This easing curve is flat at 0 and 1, so the blend between grid points shows no creases along
  // the grid lines.
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// Draws a feature at its place and at the copies one period away, so features on a border wrap.
void wrapped(const std::function<void(Vec2)>& draw, Vec2 c) {
  // The callback runs nine times for one feature, so it must draw the same thing each time and
  // depend on its position alone. A feature at x = 0.98 also lands at -1.02, where its other half
  // shows.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) draw(c + Vec2(i * kPeriod, j * kPeriod));
}

// Distance to the nearest and second-nearest of the wrapped seeds: cracks and cells.
Vec2 cells(Vec2 p, const std::vector<Vec2>& seeds) {
  // The result holds the nearest distance in x and the second nearest in y. Their difference is
  // zero midway between two points, which is where the cracks appear. With an empty list both stay
  // at 1e9 and the difference is zero everywhere.
  float d1 = 1e9f, d2 = 1e9f;
  for (Vec2 s : seeds)
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) {
        float d = glm::length(p - (s + Vec2(i * kPeriod, j * kPeriod)));
        if (d < d1) {
          // The old nearest distance must move to second place before it is overwritten. An equal
          // distance takes the other branch, so ties give a difference of zero.
          d2 = d1;
          d1 = d;
        } else if (d < d2) {
          d2 = d;
        }
      }
  return {d1, d2};
}

std::vector<Vec2> seeds(std::uint32_t seed, int n) {
  std::vector<Vec2> out;
  // Even indices give x and odd ones y, so no value is used twice.
  for (int i = 0; i < n; ++i) out.push_back({rand01(seed, i * 2) * 2 - 1, rand01(seed, i * 2 + 1) * 2 - 1});
  return out;
}

Shape everything() { return rect({0, 0}, {1.0f, 1.0f}); }

void meadow(Painter& p) {
  p.fill(everything(), [](Vec2 q) {
    // The weights add up to 1, which keeps n within 0..1 for the mix.
    float n = tileNoise(q, 4, 1) * 0.6f + tileNoise(q, 8, 2) * 0.4f;
    return mix(rgb(0x15291C), rgb(0x234A2C), n);
  });
  for (int i = 0; i < 40; ++i) {
    Vec2 c{rand01(3, i) * 2 - 1, rand01(4, i) * 2 - 1};
    float h = 0.05f + rand01(5, i) * 0.05f;
    Rgba blade = rand01(6, i) > 0.5f ? rgb(0x3A7A40, 0.9f) : rgb(0x0E1F14, 0.8f);
    // Size and colour are chosen before this call, so all nine copies of a tuft match across the
    // border.
    wrapped([&](Vec2 at) {
      p.fill(taper(at, at + Vec2(-0.03f, h), 0.012f, 0.002f), blade);
      p.fill(taper(at, at + Vec2(0.02f, h * 1.2f), 0.012f, 0.002f), blade);
      p.fill(taper(at, at + Vec2(0.05f, h * 0.8f), 0.01f, 0.002f), blade);
    }, c);
  }
  for (int i = 0; i < 4; ++i) {
    Vec2 c{rand01(7, i) * 2 - 1, rand01(8, i) * 2 - 1};
    Rgba petal = i % 2 ? rgb(0xC8C0E8, 0.6f) : rgb(0xE8C86A, 0.6f);
    wrapped([&](Vec2 at) {
      for (int k = 0; k < 4; ++k) p.fill(circle(at + Vec2(std::cos(k * 1.57f), std::sin(k * 1.57f)) * 0.014f, 0.012f), petal);
      p.fill(circle(at, 0.009f), rgb(0xD88A3A, 0.8f));
    }, c);
  }
  for (int i = 0; i < 2; ++i) {
    Vec2 c{rand01(9, i) * 2 - 1, rand01(10, i) * 2 - 1};
    wrapped([&](Vec2 at) {
      // The shadow is drawn first, shifted down and right, so the pebble covers most of it.
      p.fill(ellipse(at + Vec2(0.01f, -0.012f), {0.055f, 0.03f}), rgb(0x08120A, 0.5f));
      p.fill(ellipse(at, {0.045f, 0.03f}), linear(at + Vec2(0, 0.03f), rgb(0x4A5448), at - Vec2(0, 0.03f), rgb(0x2A302A)));
    }, c);
  }
}

void crypt(Painter& p) {
  // Four slabs with dark mortar; each slab its own shade, cracks and moss.
  p.fill(everything(), [](Vec2 q) {
    Vec2 cell{std::floor((q.x + 1) / 1.0f), std::floor((q.y + 1) / 1.0f)};
    // The four slabs get the indices 0..3 and a brightness of 0.85..1.15. The shades need not
    // match across the tile's border, because mortar lies there.
    float shadeK = 0.85f + 0.3f * rand01(11, static_cast<std::uint32_t>(cell.x + cell.y * 2));
    float n = tileNoise(q, 8, 12);
    Vec2 f{(q.x + 1) - cell.x, (q.y + 1) - cell.y};
    float edge = std::min({f.x, f.y, 1 - f.x, 1 - f.y});
    // Mortar is solid up to 0.012 from a slab's edge and gone at 0.032; at 0.022 it is half
    // blended.
    float mortar = std::clamp(1.0f - (edge - 0.012f) / 0.02f, 0.0f, 1.0f);
    Rgba stoneC = shade(mix(rgb(0x262433), rgb(0x33303F), n), shadeK);
    // A light bevel fades out 0.08 from the edge. It is strong in the upper half of a slab and
    // weak in the lower, as if lit from above.
    if (edge < 0.08f) stoneC = mix(stoneC, tint(stoneC, 0.12f), std::clamp(1 - edge / 0.08f, 0.0f, 1.0f) * (f.y > 0.5f ? 1.0f : 0.3f));
    return mix(stoneC, rgb(0x0C0B12), mortar);
  });
  for (int i = 0; i < 4; ++i) {
    Vec2 a{rand01(13, i) * 1.6f - 0.8f, rand01(14, i) * 1.6f - 0.8f};
    Vec2 b = a + Vec2(rand01(15, i) * 0.3f - 0.15f, rand01(16, i) * 0.3f - 0.15f);
    Vec2 c = b + Vec2(rand01(17, i) * 0.2f - 0.1f, rand01(18, i) * 0.2f - 0.1f);
    p.fill(unite(capsule(a, b, 0.007f), capsule(b, c, 0.005f)), rgb(0x0A090E, 0.9f));
  }
  for (int i = 0; i < 4; ++i) {
    Vec2 c{rand01(19, i) * 2 - 1, rand01(20, i) * 2 - 1};
    wrapped([&](Vec2 at) { p.fillSoft(ellipse(at, {0.08f, 0.05f}), solid(rgb(0x2A4A2A, 0.55f)), 0.04f); }, c);
  }
}

void lava(Painter& p) {
  // The points are made once, outside the function that runs for every pixel, and copied into it.
  // Each pixel already costs 9 * 9 = 81 distances in cells.
  std::vector<Vec2> s = seeds(21, 9);
  p.fill(everything(), [s](Vec2 q) {
    Vec2 d = cells(q, s);
    float gap = d.y - d.x;  // zero on a crack between two plates
    float n = tileNoise(q, 8, 22);
    Rgba rock = mix(rgb(0x1E1416), rgb(0x2E1E1C), n);
    rock = mix(rock, shade(rock, 0.6f), std::clamp(d.x * 1.2f, 0.0f, 1.0f) * 0.5f);
    // A wide orange glow lies under a narrow yellow core. At gap 0.01, hot is 0.8 and core 0.33;
    // at gap 0.03, hot is 0.4, which squaring reduces to a faint tint, and core is 0.
    float hot = std::clamp(1.0f - gap / 0.05f, 0.0f, 1.0f);
    float core = std::clamp(1.0f - gap / 0.015f, 0.0f, 1.0f);
    Rgba c = mix(rock, rgb(0xD8400E), hot * hot * 0.9f);
    return mix(c, rgb(0xFFC040), core);
  });
}

void ice(Painter& p) {
  std::vector<Vec2> s = seeds(31, 7);
  p.fill(everything(), [s](Vec2 q) {
    Vec2 d = cells(q, s);
    float gap = d.y - d.x;
    float n = tileNoise(q, 4, 32) * 0.6f + tileNoise(q, 16, 33) * 0.4f;
    Rgba base = mix(rgb(0x102038), rgb(0x1C3656), n);
    // Plates are brightest around their point and the tint ends at a distance of 0.5, whereas the
    // lava plates darken outwards.
    base = mix(base, tint(base, 0.18f), std::clamp(1.0f - d.x * 2.0f, 0.0f, 1.0f) * 0.4f);
    float crack = std::clamp(1.0f - gap / 0.012f, 0.0f, 1.0f);
    return mix(base, rgb(0x9AD8FF, 0.95f), crack * 0.7f);
  });
  for (int i = 0; i < 20; ++i) {
    Vec2 c{rand01(34, i) * 2 - 1, rand01(35, i) * 2 - 1};
    wrapped([&](Vec2 at) { p.fill(circle(at, 0.006f + rand01(36, i) * 0.008f), rgb(0xD8F4FF, 0.8f)); }, c);
  }
}

// ---- wall strips: 2 x 0.6 world units, x runs -3.33..3.33 and repeats; the top is the arena side.

void wallBase(Painter& p, Rgba face, Rgba top, Rgba rim) {
  float a = p.aspect();
  // This fills the whole strip, so it must come before any bricks, stones or grass. The rim is
  // drawn after the top band because it overlaps that band's lower edge.
  p.fill(rect({0, 0}, {a, 1.0f}), linear({0, 1}, face, {0, -1}, shade(face, 0.45f)));
  p.fill(rect({0, 0.82f}, {a, 0.18f}), top);
  p.fill(rect({0, 0.62f}, {a, 0.04f}), rim);
  p.fill(rect({0, -0.92f}, {a, 0.08f}), Rgba(0, 0, 0, 0.6f));
}

void bricks(Painter& p, Rgba mortar, int rows, float h0, float h1) {
  float a = p.aspect();
  float rowH = (h1 - h0) / rows;
  for (int r = 0; r <= rows; ++r) p.fill(rect({0, h0 + r * rowH}, {a, 0.025f}), mortar);
  for (int r = 0; r < rows; ++r) {
    int n = 5;
    for (int k = 0; k <= n; ++k) {
      // Odd rows shift by half a brick. A whole number of bricks spans the strip, and the even
      // rows' joints at -a and a are each cut in half by the border, so they form one full joint
      // where strips meet.
      float x = -a + (k + (r % 2) * 0.5f) * (2 * a / n);
      p.fill(rect({x, h0 + (r + 0.5f) * rowH}, {0.025f, rowH * 0.5f}), mortar);
    }
  }
}

void meadowEdge(Painter& p) {
  wallBase(p, rgb(0x4A4238), rgb(0x3A7A3A), rgb(0x8ADA6A));
  float a = p.aspect();
  for (int i = 0; i < 9; ++i) {
    // The half step centres each stone in its slot, which keeps the spacing even from one strip to
    // the next.
    float x = -a + (i + 0.5f) * (2 * a / 9);
    float w = 0.3f + rand01(41, i) * 0.08f;
    p.outlined(rect({x, -0.05f}, {w, 0.5f}, 0.2f), linear({0, 0.45f}, rgb(0x8A8070), {0, -0.55f}, rgb(0x3A342E)), kInk, 0.04f);
  }
  for (int i = 0; i < 14; ++i) {
    float x = -a + (i + 0.3f) * (2 * a / 14);
    p.fill(taper({x, 0.64f}, {x + 0.05f, 0.95f}, 0.05f, 0.01f), rgb(0x5ABA4A));
  }
}

void cryptEdge(Painter& p) {
  wallBase(p, rgb(0x3E3A4E), rgb(0x5A566E), rgb(0xB8B0D8));
  bricks(p, rgb(0x15131C), 3, -0.85f, 0.6f);
}

void lavaEdge(Painter& p) {
  wallBase(p, rgb(0x2A1A18), rgb(0x3A2420), rgb(0xFF8A2A));
  float a = p.aspect();
  // The glow goes over the rim but under the bricks, so the top mortar line at 0.6 stays dark
  // across it. The drips come last and run over the joints.
  p.fillSoft(rect({0, 0.64f}, {a, 0.05f}), solid(rgb(0xFF6A1A, 0.9f)), 0.12f);
  bricks(p, rgb(0x0E0808), 2, -0.85f, 0.6f);
  for (int i = 0; i < 5; ++i) {
    float x = -a + (i + 0.5f) * (2 * a / 5);
    p.fill(capsule({x, 0.55f}, {x + 0.05f, 0.1f}, 0.03f), rgb(0xFF7A1A, 0.8f));
  }
}

void iceEdge(Painter& p) {
  wallBase(p, rgb(0x2A4A6E), rgb(0x8ACAF0), rgb(0xE0F8FF));
  float a = p.aspect();
  for (int i = 0; i < 10; ++i) {
    float x = -a + (i + 0.5f) * (2 * a / 10);
    float h = 0.35f + rand01(51, i) * 0.3f;
    // The tip is at h - 0.1, between 0.25 and 0.55, so the spikes stay below the rim, which starts
    // at 0.58.
    p.outlined(polygon({{x - 0.22f, -0.7f}, {x + 0.22f, -0.7f}, {x + 0.05f, -0.7f + h + 0.6f}}),
               linear({x - 0.2f, 0}, rgb(0xD8F4FF), {x + 0.2f, 0}, rgb(0x5A9ACF)), rgb(0x0A1A2E), 0.03f);
  }
}

}  // namespace

// Each floor has a matching name with "/edge" added. Strips are 2 units long like the tiles, so
// their repeats line up, and 2 x 0.6 gives the aspect of 3.33 that the wall functions read from
// the Painter.
void addFloors(Catalog& c) {
  c.add("floor/meadow", {2, 2}, kWorldPpu, meadow);
  c.add("floor/crypt", {2, 2}, kWorldPpu, crypt);
  c.add("floor/lava", {2, 2}, kWorldPpu, lava);
  c.add("floor/ice", {2, 2}, kWorldPpu, ice);
  c.add("floor/meadow/edge", {2, 0.6f}, kWorldPpu, meadowEdge);
  c.add("floor/crypt/edge", {2, 0.6f}, kWorldPpu, cryptEdge);
  c.add("floor/lava/edge", {2, 0.6f}, kWorldPpu, lavaEdge);
  c.add("floor/ice/edge", {2, 0.6f}, kWorldPpu, iceEdge);
}

}  // namespace content::art
