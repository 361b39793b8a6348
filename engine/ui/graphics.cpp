#include "engine/ui/graphics.h"

#include <algorithm>

namespace eng::ui {

namespace {
constexpr const char* kCull = "_cull";
constexpr const char* kInt = "_int";
}  // namespace

float Image::effectiveFill() const {
  if (material.kind() == ShaderKind::Cull) return std::clamp(material.getFloat(kCull, 1.0f), 0.0f, 1.0f);
  if (type == Type::Filled) return std::clamp(fillAmount, 0.0f, 1.0f);
  return 1.0f;
}

void Image::draw(ScreenDraw& d, const Placement& where) const {
  ImageStyle style;
  style.color = drawColor();
  if (material.kind() == ShaderKind::Int)
    style.color = lerp(style.color, Color{1, 1, 1, style.color.a}, std::clamp(material.getFloat(kInt), 0.0f, 1.0f));
  style.additive = material.kind() == ShaderKind::Additive;
  style.rotationDegrees = where.rotationDegrees;
  style.preserveAspect = preserveAspect;
  if (material.kind() == ShaderKind::Cull) {
    style.fill = FillMethod::Horizontal;
    style.fillAmount = effectiveFill();
  } else if (type == Type::Filled) {
    style.fill = fillMethod;
    style.fillAmount = effectiveFill();
    style.fillFromEnd = fillFromEnd;
  }
  if (style.fill != FillMethod::None && style.fillAmount <= 0.0f) return;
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

void Text::draw(ScreenDraw& d, const Placement& where) const {
  if (text.empty()) return;
  d.text(text, where.rect, style());
}

void Panel::draw(ScreenDraw& d, const Placement& where) const {
  Color c = drawColor();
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
  auto at = [&r](Vec2 p) { return Vec2(r.x + p.x * r.w, r.y + p.y * r.h); };
  const Color c = drawColor();
  for (std::size_t i = 1; i < points.size(); ++i) d.line(at(points[i - 1]), at(points[i]), width, c);
  if (dot > 0)
    for (Vec2 p : points) d.image(nullptr, ScreenRect::centered(at(p), Vec2(dot)), ImageStyle{c});
}

}  // namespace eng::ui
