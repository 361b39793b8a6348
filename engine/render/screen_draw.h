#pragma once
// Screen-space drawing for the UI layer. Every length and position here is in pixels of the reference canvas,
// 1080 x 1920, origin at the canvas's bottom-left corner, y up (an element's world position is its canvas
// position). The render service maps the canvas onto the window's 9:16 area (letterboxed), so UI code never
// sees window pixels except through CanvasViewport when it converts pointer positions.
//
// Calls draw at once, in call order, over whatever was drawn before: the world, then the UI canvases by their
// order, then the GUI pass. A ScreenDraw is only valid inside an overlay pass (RenderService::addOverlay).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace eng {

struct Sprite;

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

// An axis-aligned rectangle: bottom-left corner (x, y) and size (w, h).
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + w, y + h}; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  ScreenRect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  static ScreenRect centered(Vec2 c, Vec2 size) { return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y}; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// How an image shows only part of itself (bars, cooldown wipes).
enum class FillMethod {
  None,        // the whole image
  Horizontal,  // the left fillAmount of the width (the right part with fillFromEnd)
  Vertical,    // the bottom fillAmount of the height (the top part with fillFromEnd)
  Radial,      // a clockwise wedge starting at twelve o'clock (counter-clockwise with fillFromEnd)
};

struct ImageStyle {
  Color color;  // multiplies the sprite's pixels; with no sprite it is the rectangle's colour
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;  // 0 to 1, clamped
  bool fillFromEnd = false;
  float rotationDegrees = 0.0f;  // counter-clockwise about the rectangle's centre
  bool preserveAspect = false;   // fit the sprite's own aspect inside the rectangle, centred
  bool additive = false;         // add light instead of covering (glows)
  bool flipX = false;
};

// A rounded rectangle drawn from shapes, no sprite needed: the game's dark panels and plain buttons.
struct PanelStyle {
  Color fillTop = Color::hex(0x2A3148, 0.94f);  // vertical gradient, top to bottom
  Color fillBottom = Color::hex(0x161A28, 0.94f);
  Color border = Color::hex(0x000000, 0.0f);
  float borderWidth = 0.0f;  // canvas pixels, drawn inside the rectangle
  float cornerRadius = 28.0f;
  float shadow = 0.0f;  // drop-shadow distance in canvas pixels (down and right); 0 = none
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 44.0f;  // line height of the font in canvas pixels
  Color color;
  HAlign h = HAlign::Center;
  VAlign v = VAlign::Middle;
  float outline = 0.0f;  // dark rim width in canvas pixels (readable over the arena); 0 = none
  Color outlineColor = Color::hex(0x000000, 0.9f);
  bool shadow = false;  // a soft copy drawn down and right
  Color shadowColor = Color::hex(0x000000, 0.6f);
  bool wrap = false;  // break lines to the rectangle's width (at spaces or between CJK characters)
};

// Where the canvas sits in the window: the 9:16 area, centred, black bars elsewhere.
struct CanvasViewport {
  int outputWidth = static_cast<int>(kCanvasWidth);  // drawable pixels of the window (or the screenshot)
  int outputHeight = static_cast<int>(kCanvasHeight);
  int windowWidth = static_cast<int>(kCanvasWidth);  // the window's size in the units of its mouse events
  int windowHeight = static_cast<int>(kCanvasHeight);
  // The canvas area in output pixels, top-left origin, y down (SDL's convention).
  float areaX = 0, areaY = 0, areaW = kCanvasWidth, areaH = kCanvasHeight;

  // Output pixels per canvas pixel.
  float scale() const { return areaW / kCanvasWidth; }
  // A pointer position in window units (top-left origin, y down) to canvas pixels (bottom-left, y up).
  Vec2 windowToCanvas(Vec2 window) const;
  // Canvas pixels to output pixels (top-left origin, y down).
  Vec2 canvasToOutput(Vec2 canvas) const;
  bool insideCanvas(Vec2 window) const;

  // The 9:16 area of an output of that many pixels, for a window of that many units.
  static CanvasViewport fit(int outputW, int outputH, int windowW, int windowH);
};

// The drawing calls the UI layer makes. The SDL backend implements them; NullScreenDraw records them.
class ScreenDraw {
 public:
  virtual ~ScreenDraw() = default;

  // A sprite stretched over rect. A null sprite draws a plain rectangle of style.color. An unknown sprite key
  // draws the "missing" mark.
  virtual void image(const Sprite* sprite, const ScreenRect& rect, const ImageStyle& style = {}) = 0;
  // A sprite whose corners keep their size: `border` canvas pixels of each side are the frame, the middle
  // stretches. Panels, buttons and quality frames from the generated art ("ui/..." keys) are made for this.
  // A Horizontal or Vertical fill shrinks the shape to the filled part (bars keep their rounded ends).
  virtual void nineSlice(const Sprite* sprite, const ScreenRect& rect, float border, const ImageStyle& style = {}) = 0;
  // A rounded rectangle with a vertical gradient, optional border and drop shadow.
  virtual void panel(const ScreenRect& rect, const PanelStyle& style = {}) = 0;
  // UTF-8 text placed inside rect by the style's alignment. Lines break at '\n' (and at the width with wrap).
  virtual void text(std::string_view utf8, const ScreenRect& rect, const TextStyle& style = {}) = 0;
  // Width and height in canvas pixels that text() would cover for that size (no wrapping).
  virtual Vec2 measureText(std::string_view utf8, float size) = 0;
  // A band of `width` canvas pixels from a to b.
  virtual void line(Vec2 a, Vec2 b, float width, Color color) = 0;

  // Clip rectangles nest: each push intersects with the current one; every push needs its pop (scroll views).
  virtual void pushClip(const ScreenRect& rect) = 0;
  virtual void popClip() = 0;
};

// The null twin: draws nothing, remembers what was asked (for UI tests) and measures text with a fixed
// advance (half the size for narrow characters, the full size for CJK and other wide ones).
class NullScreenDraw final : public ScreenDraw {
 public:
  struct Call {
    enum Kind { Image, NineSlice, Panel, Text, Line } kind;
    ScreenRect rect;
    const Sprite* sprite = nullptr;
    std::string text;
    Color color;
    float fillAmount = 1.0f;
    float textSize = 0.0f;  // Text: the line height asked for
  };

  void image(const Sprite* sprite, const ScreenRect& rect, const ImageStyle& style = {}) override;
  void nineSlice(const Sprite* sprite, const ScreenRect& rect, float border, const ImageStyle& style = {}) override;
  void panel(const ScreenRect& rect, const PanelStyle& style = {}) override;
  void text(std::string_view utf8, const ScreenRect& rect, const TextStyle& style = {}) override;
  Vec2 measureText(std::string_view utf8, float size) override;
  void line(Vec2 a, Vec2 b, float width, Color color) override;
  void pushClip(const ScreenRect& rect) override;
  void popClip() override;

  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  int clipDepth() const { return static_cast<int>(clips_.size()); }

 private:
  std::vector<Call> calls_;
  std::vector<ScreenRect> clips_;
};

}  // namespace eng
