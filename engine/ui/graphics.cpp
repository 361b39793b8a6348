/*
 * Turns the fields of images, texts, panels and polylines into ScreenDraw calls, inside the
 * rectangle that the caller's Placement gives. The draw methods are const and build a fresh style
 * on each call, starting from drawColor(). The one thing kept between draws is the text's fit_,
 * which saves measuring an enlarged text again while its inputs stay the same.
 */
#include "engine/ui/graphics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace eng::ui {

namespace {
constexpr const char* kCull = "_cull";
constexpr const char* kInt = "_int";
}  // namespace

// A Cull material takes precedence over the image type, so fillAmount is ignored while one is set.
float Image::effectiveFill() const {
  if (material.kind() == ShaderKind::Cull) return std::clamp(material.getFloat(kCull, 1.0f), 0.0f, 1.0f);
  if (type == Type::Filled) return std::clamp(fillAmount, 0.0f, 1.0f);
  return 1.0f;
}

void Image::draw(ScreenDraw& d, const Placement& where) const {
  ImageStyle style;
  style.color = drawColor();
  // Blends the colour towards white and keeps its alpha: at 0.5 a red of 0.2 becomes 0.6.
  if (material.kind() == ShaderKind::Int)
    style.color = lerp(style.color, Color{1, 1, 1, style.color.a}, std::clamp(material.getFloat(kInt), 0.0f, 1.0f));
  style.additive = material.kind() == ShaderKind::Additive;
  style.rotationDegrees = where.rotationDegrees;
  style.preserveAspect = preserveAspect;
  // Cull fills horizontally from the start; the image's own fillMethod and fillFromEnd are not
  // read.
  if (material.kind() == ShaderKind::Cull) {
    style.fill = FillMethod::Horizontal;
    style.fillAmount = effectiveFill();
  } else if (type == Type::Filled) {
    style.fill = fillMethod;
    style.fillAmount = effectiveFill();
    style.fillFromEnd = fillFromEnd;
  }
  if (style.fill != FillMethod::None && style.fillAmount <= 0.0f) return;
  // A sliced image without a sprite has nothing to slice and is drawn as a plain image.
  if (type == Type::Sliced && sprite)
    d.nineSlice(sprite, where.rect, border, style);
  else
    d.image(sprite, where.rect, style);
}

TextStyle Text::style() const {
  TextStyle s;
  s.size = fontSize;
  s.color = drawColor();
  s.h = alignH;
  s.v = alignV;
  s.outline = outline;
  s.outlineColor = outlineColor;
  s.shadow = shadow;
  s.wrap = wrap;
  return s;
}

namespace {

// The height text takes at size in a box w wide, its lines broken to the width (an estimate from the width
// of each paragraph: breaks at spaces and between wide characters waste a little, so the width counts
// 0.9 of itself).
float wrappedHeight(ScreenDraw& d, std::string_view text, float size, float w) {
  float h = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // An empty paragraph is measured as a space, so a blank line still takes up height; so does
    // the one after a trailing newline.
    Vec2 m = d.measureText(para.empty() ? std::string_view(" ") : para, size);
    // A paragraph 500 wide in a box of 200 counts as ceil(500 / 180) = 3 lines. The lower bound of
    // 1 on the divisor covers boxes of no width.
    float lines = std::max(1.0f, std::ceil(m.x / std::max(w * 0.9f, 1.0f)));
    h += lines * m.y;
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return h;
}

bool fits(ScreenDraw& d, const std::string& text, float size, const ScreenRect& r, bool wrap) {
  // Wrapped text is broken to the width, so only its height is tested.
  if (wrap) return wrappedHeight(d, text, size, r.w) <= r.h;
  Vec2 m = d.measureText(text, size);
  return m.x <= r.w && m.y <= r.h;
}

}  // namespace

// Only enlarges: the result lies between fontSize and fontSize * scale, and text that does not fit
// even at fontSize keeps that size.
float Text::drawnSize(ScreenDraw& d, const ScreenRect& rect, float scale) const {
  if (scale <= 1.0f || text.empty()) return fontSize;
  // These are all the inputs of the search below, and anything new that affects measuring must
  // join them. The box's position is left out, so text that merely moves is not measured again.
  if (fit_.text == text && fit_.fontSize == fontSize && fit_.scale == scale && fit_.w == rect.w && fit_.h == rect.h &&
      fit_.wrap == wrap)
    return fit_.size;
  float want = fontSize * scale;
  float size = fontSize;
  if (fits(d, text, want, rect, wrap)) {
    size = want;
  } else if (fits(d, text, fontSize, rect, wrap)) {
    // The largest size between the two that fits, found by halving (text width grows with the size).
    float lo = fontSize, hi = want;
    // lo is a size that fits and hi one that does not. From 40 to 60, eight halvings narrow the
    // gap to 20 / 256, under 0.1; taking lo keeps the result on the fitting side.
    for (int i = 0; i < 8; ++i) {
      float mid = (lo + hi) * 0.5f;
      (fits(d, text, mid, rect, wrap) ? lo : hi) = mid;
    }
    size = lo;
  }
  fit_ = Fit{text, fontSize, scale, rect.w, rect.h, wrap, size};
  return size;
}

void Text::draw(ScreenDraw& d, const Placement& where) const {
  if (text.empty()) return;
  TextStyle s = style();
  s.size = drawnSize(d, where.rect, where.textScale);
  d.text(text, where.rect, s);
}

void Panel::draw(ScreenDraw& d, const Placement& where) const {
  Color c = drawColor();
  // Multiplies each channel, alpha included, so white leaves the panel unchanged and a half
  // transparent colour fades fill and border together. The work is done on a copy, so the tint
  // does not build up from draw to draw.
  auto mul = [c](Color x) { return Color{x.r * c.r, x.g * c.g, x.b * c.b, x.a * c.a}; };
  PanelStyle s = style;
  s.fillTop = mul(s.fillTop);
  s.fillBottom = mul(s.fillBottom);
  s.border = mul(s.border);
  d.panel(where.rect, s);
}

}  // namespace eng::ui

namespace eng::ui {

void Polyline::draw(ScreenDraw& d, const Placement& where) const {
  const ScreenRect& r = where.rect;
  // Points are fractions of the rectangle, with y up: (0.5, 1) is the middle of the top edge.
  auto at = [&r](Vec2 p) { return Vec2(r.x + p.x * r.w, r.y + p.y * r.h); };
  const Color c = drawColor();
  // Starting at the second point means that no points or a single one draw no line; a single point
  // can still show its dot.
  for (std::size_t i = 1; i < points.size(); ++i) d.line(at(points[i - 1]), at(points[i]), width, c);
  // The dots come after all the lines so that they cover the joints; dot is their side length and
  // does not scale with the rectangle.
  if (dot > 0)
    for (Vec2 p : points) d.image(nullptr, ScreenRect::centered(at(p), Vec2(dot)), ImageStyle{c});
}

}  // namespace eng::ui
