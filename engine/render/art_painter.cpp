/*
 * Draws pictures in code from signed distances. A Shape pairs a distance function, negative inside
 * and positive outside, with a bounding box; combinators wrap existing shapes into new ones, and a
 * Paint gives the colour at a point. Painter::cover() visits only the pixels in the box, turns
 * distance into coverage and blends the paint into the image, so a box that is too small cuts its
 * shape off. Drawing space has its origin at the image centre, y upwards and half the image height
 * as 1. Image pixels hold colour premultiplied by alpha, which the image operations rely on.
 */
#include "engine/render/art_painter.h"

#include <algorithm>
#include <cmath>

namespace eng::art {

namespace {
Vec2 rotate(Vec2 p, float degrees) {
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}
Box unionBox(const Box& a, const Box& b) { return {glm::min(a.lo, b.lo), glm::max(a.hi, b.hi)}; }
Box interBox(const Box& a, const Box& b) { return {glm::max(a.lo, b.lo), glm::min(a.hi, b.hi)}; }
Box boxOfPoints(const std::vector<Vec2>& pts) {
  Box b{Vec2(1e9f), Vec2(-1e9f)};
  for (Vec2 p : pts) {
    b.lo = glm::min(b.lo, p);
    b.hi = glm::max(b.hi, p);
  }
  return b;
}
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  // The floor on the divisor handles a equal to b: h becomes 0 and the result is the distance to
  // that point.
  float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}
}  // namespace

// ---------------------------------------------------------------- shapes

Shape circle(Vec2 c, float r) {
  return {[=](Vec2 p) { return glm::length(p - c) - r; }, Box::around(c, Vec2(r))};
}

Shape ellipse(Vec2 c, Vec2 radii) {
  float k = std::min(radii.x, radii.y);
  // Not an exact distance, but close enough near the edge for anti-aliasing.
  return {[=](Vec2 p) {
            Vec2 q = (p - c) / radii;
            float len = glm::length(q);
            // At the centre the gradient below would divide by zero; the nearest edge there is the
            // shorter radius away.
            if (len < 1e-6f) return -k;
            Vec2 grad = q / (radii * len);
            // Dividing by the gradient's length turns the scaled value back into drawing units.
            // With radii (2, 1) and p 3 to the right of c, len is 1.5 and the gradient 0.5, giving
            // 0.5 / 0.5 = 1, the true gap.
            return (len - 1.0f) / std::max(glm::length(grad), 1e-6f);
          },
          Box::around(c, radii)};
}

Shape rect(Vec2 c, Vec2 half, float radius, float degrees) {
  float reach = glm::length(half);
  return {[=](Vec2 p) {
            // The point is turned back instead of the rectangle. Rounding eats into the corners
            // and leaves the outer size at half: with half (1, 1) and radius 1 the shape is a unit
            // circle.
            Vec2 q = glm::abs(rotate(p - c, -degrees)) - half + Vec2(radius);
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          degrees == 0.0f ? Box::around(c, half) : Box::around(c, Vec2(reach))};
}

Shape capsule(Vec2 a, Vec2 b, float r) {
  return {[=](Vec2 p) { return segmentDistance(p, a, b) - r; }, unionBox(Box::around(a, Vec2(r)), Box::around(b, Vec2(r)))};
}

// A capsule whose radius changes along its axis: from 0.2 to 0.1 it is 0.15 halfway.
Shape taper(Vec2 a, Vec2 b, float ra, float rb) {
  return {[=](Vec2 p) {
            Vec2 pa = p - a, ba = b - a;
            float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
            return glm::length(pa - ba * h) - (ra + (rb - ra) * h);
          },
          unionBox(Box::around(a, Vec2(ra)), Box::around(b, Vec2(rb)))};
}

Shape polygon(std::vector<Vec2> pts) {
  // Must be measured before the capture below moves the points away.
  Box b = boxOfPoints(pts);
  return {[pts = std::move(pts)](Vec2 p) {
            float d = 1e9f;
            bool inside = false;
            // j trails i and starts at the last point, which closes the outline.
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              Vec2 a = pts[j], c = pts[i];
              d = std::min(d, segmentDistance(p, a, c));
              // Even-odd test: each edge crossed to the right of p flips inside. The first
              // condition fails for horizontal edges, so the division never sees a zero height.
              if ((c.y > p.y) != (a.y > p.y) && p.x < (a.x - c.x) * (p.y - c.y) / (a.y - c.y) + c.x) inside = !inside;
            }
            return inside ? -d : d;
          },
          b};
}

Shape star(Vec2 c, float outer, float inner, int points, float degrees) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Starts with an outer tip pointing up and steps half a point each time, 36 degrees for five
    // points, alternating the outer and inner radius.
    float a = (90.0f + degrees + 180.0f * i / points) * kDeg2Rad;
    float r = i % 2 ? inner : outer;
    pts.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return polygon(std::move(pts));
}

// r is the middle of the band: r 0.5 and width 0.2 cover 0.4 to 0.6.
Shape ring(Vec2 c, float r, float width) {
  float hw = width * 0.5f;
  return {[=](Vec2 p) { return std::abs(glm::length(p - c) - r) - hw; }, Box::around(c, Vec2(r + hw))};
}

Shape unite(Shape a, Shape b) {
  Box box = unionBox(a.bounds, b.bounds);
  return {[a = std::move(a.d), b = std::move(b.d)](Vec2 p) { return std::min(a(p), b(p)); }, box};
}

// Needs at least one part, because the result starts from the front one.
Shape unite(std::vector<Shape> parts) {
  Shape out = std::move(parts.front());
  for (std::size_t i = 1; i < parts.size(); ++i) out = unite(std::move(out), std::move(parts[i]));
  return out;
}

// Negating b's distance selects its outside. Cutting never enlarges a, so a's box still holds the
// result.
Shape subtract(Shape a, Shape b) {
  Box box = a.bounds;
  return {[a = std::move(a.d), b = std::move(b.d)](Vec2 p) { return std::max(a(p), -b(p)); }, box};
}

Shape intersect(Shape a, Shape b) {
  Box box = interBox(a.bounds, b.bounds);
  return {[a = std::move(a.d), b = std::move(b.d)](Vec2 p) { return std::max(a(p), b(p)); }, box};
}

// A negative d shrinks the shape; the box then stays as it was, larger than needed but still
// covering.
Shape grow(Shape a, float d) {
  Box box = a.bounds.grow(std::max(d, 0.0f));
  return {[a = std::move(a.d), d](Vec2 p) { return a(p) - d; }, box};
}

Shape rotated(Shape a, Vec2 pivot, float degrees) {
  Vec2 half = (a.bounds.hi - a.bounds.lo) * 0.5f, mid = (a.bounds.hi + a.bounds.lo) * 0.5f;
  Vec2 m = pivot + rotate(mid - pivot, degrees);
  // Half the diagonal reaches every corner of the old box at any angle, so the new box holds the
  // turned shape.
  float reach = glm::length(half);
  return {[a = std::move(a.d), pivot, degrees](Vec2 p) { return a(pivot + rotate(p - pivot, -degrees)); },
          Box::around(m, Vec2(reach))};
}

Shape moved(Shape a, Vec2 delta) {
  Box box{a.bounds.lo + delta, a.bounds.hi + delta};
  return {[a = std::move(a.d), delta](Vec2 p) { return a(p - delta); }, box};
}

// Keeps the shape and adds its reflection across x = 0, so a box from 0.2 to 0.5 widens to -0.5 to
// 0.5.
Shape mirroredX(Shape a) {
  Box box{Vec2(-std::max(std::abs(a.bounds.lo.x), std::abs(a.bounds.hi.x)), a.bounds.lo.y),
          Vec2(std::max(std::abs(a.bounds.lo.x), std::abs(a.bounds.hi.x)), a.bounds.hi.y)};
  return {[a = std::move(a.d)](Vec2 p) { return std::min(a(p), a(Vec2(-p.x, p.y))); }, box};
}

// ---------------------------------------------------------------- paints

Paint solid(Rgba c) {
  return [c](Vec2) { return c; };
}

Paint linear(Vec2 p0, Rgba c0, Vec2 p1, Rgba c1) {
  Vec2 d = p1 - p0;
  // With p0 equal to p1 the floor avoids dividing by zero, and the whole plane gets c0.
  float len2 = std::max(glm::dot(d, d), 1e-12f);
  return [=](Vec2 p) { return mix(c0, c1, std::clamp(glm::dot(p - p0, d) / len2, 0.0f, 1.0f)); };
}

Paint linear3(Vec2 p0, Rgba c0, Rgba cMid, Vec2 p1, Rgba c1) {
  Vec2 d = p1 - p0;
  float len2 = std::max(glm::dot(d, d), 1e-12f);
  return [=](Vec2 p) {
    float t = std::clamp(glm::dot(p - p0, d) / len2, 0.0f, 1.0f);
    // Each half of the way is stretched to a full blend: t 0.25 is midway from c0 to cMid, t 0.75
    // midway from cMid to c1.
    return t < 0.5f ? mix(c0, cMid, t * 2.0f) : mix(cMid, c1, t * 2.0f - 1.0f);
  };
}

Paint radial(Vec2 center, float radius, Rgba inner, Rgba outer) {
  return [=](Vec2 p) { return mix(inner, outer, std::clamp(glm::length(p - center) / radius, 0.0f, 1.0f)); };
}

// ---------------------------------------------------------------- images

std::vector<std::uint8_t> Image::rgba8() const {
  std::vector<std::uint8_t> out(px.size() * 4);
  for (std::size_t i = 0; i < px.size(); ++i) {
    Vec4 c = px[i];
    float a = std::clamp(c.w, 0.0f, 1.0f);
    // Undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5 and is stored as 128. Nearly
    // transparent pixels become black instead of dividing by almost nothing.
    Vec3 s = a > 1e-5f ? Vec3(c) / a : Vec3(0.0f);
    // Rounds half away from zero like std::lround, without the library call (four a pixel, on every
    // upload): a float times 255 plus a half is exact in a double. NaN makes 0, as lround's result did.
    auto byte = [](float v) {
      float s = std::clamp(v, 0.0f, 1.0f) * 255.0f;
      return static_cast<std::uint8_t>(s >= 0.0f ? static_cast<int>(double(s) + 0.5) : 0);
    };
    out[i * 4 + 0] = byte(s.x);
    out[i * 4 + 1] = byte(s.y);
    out[i * 4 + 2] = byte(s.z);
    out[i * 4 + 3] = byte(a);
  }
  return out;
}

Image Image::half() const {
  Image out(std::max(w / 2, 1), std::max(h / 2, 1));
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      // The clamps let a side of one pixel average with itself. On longer odd sides the last row
      // or column is left out: width 5 gives 2, read from columns 0 to 3.
      int x0 = std::min(x * 2, w - 1), x1 = std::min(x * 2 + 1, w - 1);
      int y0 = std::min(y * 2, h - 1), y1 = std::min(y * 2 + 1, h - 1);
      out.px[y * out.w + x] = (px[y0 * w + x0] + px[y0 * w + x1] + px[y1 * w + x0] + px[y1 * w + x1]) * 0.25f;
    }
  return out;
}

Image Image::silhouette() const {
  Image out = *this;
  // White at the pixel's own opacity, since premultiplied white equals its alpha.
  for (Vec4& c : out.px) c = Vec4(c.w, c.w, c.w, c.w);
  return out;
}

Image Image::mirrored() const {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.px[y * w + x] = px[y * w + (w - 1 - x)];
  return out;
}

// Rows run downwards here, so positive degrees turn the picture clockwise, whereas shapes in y-up
// drawing space turn anticlockwise.
Image Image::turned(float degrees) const {
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  // The small slack absorbs rounding residue in the sine and cosine, which could push ceil up by a
  // whole pixel.
  int ow = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-3f));
  int oh = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-3f));
  // A 4 by 7 image turned by 90 degrees needs 7 by 4 and becomes 8 by 5.
  ow += ow % 2 != w % 2;  // same parity keeps the centre on the same pixel grid
  oh += oh % 2 != h % 2;
  Image out(ow, oh);
  // Reads outside the source are transparent, so the turned edges fade out smoothly.
  auto texel = [this](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? Vec4(0) : px[y * w + x]; };
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      float dx = x + 0.5f - ow * 0.5f, dy = y + 0.5f - oh * 0.5f;
      // Back from the turned picture into the source: the inverse turn.
      float sx = dx * c + dy * s + w * 0.5f - 0.5f, sy = -dx * s + dy * c + h * 0.5f - 0.5f;
      // Floor rather than a plain cast, because positions left of or above the source are
      // negative: -0.3 must give -1.
      int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      float fx = sx - x0, fy = sy - y0;
      Vec4 top = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
      Vec4 bottom = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
      out.px[y * ow + x] = top * (1 - fy) + bottom * fy;
    }
  return out;
}

// ---------------------------------------------------------------- painting

Painter::Painter(int width, int height) : img_(width, height) {}

void Painter::cover(const Box& b, const std::function<float(Vec2)>& coverage, const Paint& paint) {
  // One scale serves both axes, so circles stay round; a 200 by 100 image spans -2 to 2 across and
  // -1 to 1 upwards.
  float unit = img_.h * 0.5f;
  float cx = img_.w * 0.5f, cy = img_.h * 0.5f;
  int x0 = std::max(0, static_cast<int>(std::floor(cx + b.lo.x * unit)) - 1);
  int x1 = std::min(img_.w - 1, static_cast<int>(std::ceil(cx + b.hi.x * unit)) + 1);
  // Rows count down while y points up, so the box's top edge gives the first row.
  int y0 = std::max(0, static_cast<int>(std::floor(cy - b.hi.y * unit)) - 1);
  int y1 = std::min(img_.h - 1, static_cast<int>(std::ceil(cy - b.lo.y * unit)) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Vec2 p{(x + 0.5f - cx) / unit, (cy - (y + 0.5f)) / unit};
      float k = coverage(p);
      if (k <= 0.0f) continue;
      Rgba c = paint(p);
      float a = std::clamp(c.w * k, 0.0f, 1.0f);
      Vec4& dst = img_.px[y * img_.w + x];
      // Source-over on premultiplied colour: half-opaque white over opaque black gives 0.5 grey at
      // alpha 1.
      dst = Vec4(Vec3(c) * a, a) + dst * (1.0f - a);
    }
}

void Painter::fill(const Shape& s, const Paint& paint) {
  float px = pixel();
  // Coverage is 0.5 on the edge and reaches 1 or 0 half of px to either side, which smooths the
  // outline. The box grows to leave room for that ramp.
  cover(s.bounds.grow(px), [&](Vec2 p) { return std::clamp(0.5f - s(p) / px, 0.0f, 1.0f); }, paint);
}

void Painter::fillSoft(const Shape& s, const Paint& paint, float softness) {
  // Softness below one pixel() is raised to it, which also rules out a zero divisor.
  float soft = std::max(softness, pixel());
  cover(s.bounds.grow(soft), [&](Vec2 p) {
    float t = std::clamp(0.5f - s(p) / soft, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
  }, paint);
}

void Painter::outlined(const Shape& s, const Paint& paint, Rgba rimColor, float rim) {
  // The enlarged shape goes down first and the shape itself covers its middle, leaving the rim
  // outside the edge. Translucent paint lets rimColor show through.
  fill(grow(s, rim), rimColor);
  fill(s, paint);
}

void Painter::sheen(const Shape& s, Vec2 spot, float radius, float strength) {
  Shape lit = intersect(s, circle(spot, radius));
  // The highlight fades to nothing at the circle's radius; the soft fill also eases it out where s
  // cuts it.
  fillSoft(lit, radial(spot, radius, Rgba(1, 1, 1, strength), Rgba(1, 1, 1, 0)), radius * 0.15f);
}

}  // namespace eng::art
