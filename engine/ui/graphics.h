#pragma once
// What UI elements show: images, text and plain panels. Each sits on an entity with an Element, which gives
// the rectangle it fills.
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/screen_draw.h"
#include "engine/scene/component.h"

namespace eng::ui {

// The text alignments of the screen drawing, under the UI's name too.
using ::eng::HAlign;
using ::eng::VAlign;

// Where a graphic draws this frame: its element's rectangle in canvas pixels, and its turn.
struct Placement {
  ScreenRect rect;
  float rotationDegrees = 0.0f;
  // How much larger labels are asked to draw (the player's text size); each grows only as far as its
  // rectangle has room, and never below its own size.
  float textScale = 1.0f;
};

// Base of everything the UI draws. A graphic with raycastTarget is what the pointer hits: the element it
// sits on (or the nearest ancestor with a matching handler) receives the events, and elements drawn under
// it receive none. A fully transparent graphic still takes the pointer (invisible touch areas).
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  virtual void draw(ScreenDraw& draw, const Placement& where) const = 0;

  // Multiplied into color by the widget that owns the graphic (pressed and disabled looks).
  Color tint;
  Color drawColor() const { return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
};

template <class T>
struct GraphicOf : Graphic {
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  void resetFrom(const Component& s) override { detail::resetAs(static_cast<T&>(*this), s); }
  std::uint8_t declaredHooks() const override { return detail::hooksOf<T>(*this); }
};

// A sprite (or, with no sprite, a plain rectangle of its colour).
class Image final : public GraphicOf<Image> {
 public:
  enum class Type { Simple, Sliced, Filled };

  SpriteRef sprite = nullptr;
  Type type = Type::Simple;
  float border = 24.0f;  // Sliced: canvas pixels of each side that keep their size
  FillMethod fillMethod = FillMethod::Horizontal;  // Filled
  float fillAmount = 1.0f;                         // Filled: 0 to 1
  bool fillFromEnd = false;
  bool preserveAspect = false;
  // Its own instance, as with world renderers: Cull shows the left "_cull" fraction (the experience bar),
  // Int blends toward white by "_int", Additive adds light.
  Material material;

  // The fill this image draws with, after its material.
  float effectiveFill() const;
  void draw(ScreenDraw& draw, const Placement& where) const override;
};

// A label of UTF-8 text. By default it lets the pointer through to what lies under it.
class Text final : public GraphicOf<Text> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 44.0f;  // line height in canvas pixels
  HAlign alignH = HAlign::Center;
  VAlign alignV = VAlign::Middle;
  float outline = 0.0f;
  Color outlineColor = Color::hex(0x000000, 0.9f);
  bool shadow = false;
  bool wrap = false;

  TextStyle style() const;
  // The line height this label draws at in rect when asked to grow by scale: fontSize * scale, made smaller
  // where the text would no longer fit the rectangle (wrapped, its lines; else its width and height), but
  // never smaller than fontSize.
  float drawnSize(ScreenDraw& draw, const ScreenRect& rect, float scale) const;
  void draw(ScreenDraw& draw, const Placement& where) const override;

 private:
  // The last fit, kept while the text, the rectangle and the scale stay the same (text is measured once).
  struct Fit {
    std::string text;
    float fontSize = 0, scale = 0, w = 0, h = 0;
    bool wrap = false;
    float size = 0;
  };
  mutable Fit fit_;
};

// A rounded gradient rectangle drawn from shapes: panels and plain buttons with no art of their own. The
// style's colours are multiplied by color.
class Panel final : public GraphicOf<Panel> {
 public:
  PanelStyle style;

  void draw(ScreenDraw& draw, const Placement& where) const override;
};

// A line through points given as fractions of its rectangle, (0, 0) its bottom-left corner and (1, 1) its
// top-right: small charts. Points outside 0 to 1 are drawn where they fall. Lets the pointer through.
class Polyline final : public GraphicOf<Polyline> {
 public:
  Polyline() { raycastTarget = false; }

  std::vector<Vec2> points;
  float width = 4.0f;  // canvas pixels
  float dot = 0.0f;    // a square of this size at every point; 0 = none

  void draw(ScreenDraw& draw, const Placement& where) const override;
};

}  // namespace eng::ui
