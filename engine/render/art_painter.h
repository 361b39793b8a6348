#pragma once
// A small CPU painter for the generated art: shapes are signed distance functions (negative inside), filled
// with anti-aliased edges by solid colours or gradients. Coordinates are "units": y runs from -1 (bottom) to
// 1 (top) of the image, x from -aspect to aspect, so one unit is half the image's height in pixels.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace eng::art {

using Rgba = Vec4;  // straight alpha, 0..1

inline Rgba rgb(std::uint32_t hex, float a = 1.0f) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a};
}
inline Rgba mix(Rgba a, Rgba b, float t) { return a + (b - a) * t; }
inline Rgba shade(Rgba c, float k) { return {c.x * k, c.y * k, c.z * k, c.w}; }  // k < 1 darker
inline Rgba tint(Rgba c, float t) { return mix(c, Rgba(1, 1, 1, c.w), t); }        // toward white
inline Rgba alpha(Rgba c, float a) { return {c.x, c.y, c.z, c.w * a}; }

struct Box {
  Vec2 lo{-1e9f}, hi{1e9f};
  static Box around(Vec2 c, Vec2 half) { return {c - half, c + half}; }
  Box grow(float d) const { return {lo - Vec2(d), hi + Vec2(d)}; }
};

// A region: its distance function and a box that holds everything where it is below the AA band.
struct Shape {
  std::function<float(Vec2)> d;
  Box bounds;
  float operator()(Vec2 p) const { return d(p); }
};

Shape circle(Vec2 c, float r);
Shape ellipse(Vec2 c, Vec2 radii);
// A rectangle of half-size `half`, corners rounded by `radius`, turned by `degrees` about its centre.
Shape rect(Vec2 c, Vec2 half, float radius = 0.0f, float degrees = 0.0f);
Shape capsule(Vec2 a, Vec2 b, float r);
// A tapered stroke: radius ra at a, rb at b.
Shape taper(Vec2 a, Vec2 b, float ra, float rb);
Shape polygon(std::vector<Vec2> points);
Shape star(Vec2 c, float outer, float inner, int points, float degrees = 0.0f);
// An annulus: the band between r - width/2 and r + width/2.
Shape ring(Vec2 c, float r, float width);

Shape unite(Shape a, Shape b);
Shape unite(std::vector<Shape> parts);
Shape subtract(Shape a, Shape b);   // a without b
Shape intersect(Shape a, Shape b);  // where both are
Shape grow(Shape a, float d);       // d > 0 fattens, d < 0 thins
Shape rotated(Shape a, Vec2 pivot, float degrees);
Shape moved(Shape a, Vec2 delta);
Shape mirroredX(Shape a);  // the shape plus its mirror image across x = 0

using Paint = std::function<Rgba(Vec2)>;
Paint solid(Rgba c);
// c0 at p0 to c1 at p1, clamped beyond.
Paint linear(Vec2 p0, Rgba c0, Vec2 p1, Rgba c1);
Paint radial(Vec2 center, float radius, Rgba inner, Rgba outer);
// Three stops along a line (0, mid, 1).
Paint linear3(Vec2 p0, Rgba c0, Rgba cMid, Vec2 p1, Rgba c1);

// RGBA pixels, premultiplied while painting.
struct Image {
  int w = 0, h = 0;
  std::vector<Vec4> px;  // premultiplied, row 0 at the top
  Image() = default;
  Image(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height, Vec4(0)) {}
  // Straight-alpha RGBA bytes, row 0 at the top.
  std::vector<std::uint8_t> rgba8() const;
  // Half the size, each pixel the mean of four (the next mip level).
  Image half() const;
  // The same alpha with every colour white (the hit-flash silhouette).
  Image silhouette() const;
  // Left and right swapped.
  Image mirrored() const;
  // Turned `degrees` clockwise as seen on screen (rows run down), sampled smoothly, on a canvas just big
  // enough for the turned picture.
  Image turned(float degrees) const;
};

class Painter {
 public:
  Painter(int width, int height);

  float aspect() const { return static_cast<float>(img_.w) / img_.h; }
  float pixel() const { return 2.0f / img_.h; }  // one pixel in units

  void fill(const Shape& s, const Paint& paint);
  void fill(const Shape& s, Rgba color) { fill(s, solid(color)); }
  // Edges softened over `softness` units (glows, shadows).
  void fillSoft(const Shape& s, const Paint& paint, float softness);
  // The usual look of a body part: a dark rim `rim` wide outside the shape, then the shape's paint.
  void outlined(const Shape& s, const Paint& paint, Rgba rimColor, float rim);
  // A light spot inside the shape: its top-left made lighter (the sheen of a rounded surface).
  void sheen(const Shape& s, Vec2 spot, float radius, float strength = 0.45f);
  Image& image() { return img_; }
  Image take() { return std::move(img_); }

 private:
  void cover(const Box& b, const std::function<float(Vec2)>& coverage, const Paint& paint);
  Image img_;
};

}  // namespace eng::art
