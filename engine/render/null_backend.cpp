// The null twins of the drawing interfaces, and the canvas viewport's arithmetic.
#include <algorithm>

#include "engine/render/backend.h"
#include "engine/render/codepoints.h"

namespace eng {

// ---------------------------------------------------------------- viewport

CanvasViewport CanvasViewport::fit(int outputW, int outputH, int windowW, int windowH) {
  CanvasViewport v;
  // Sizes of zero or less become 1, so the aspect test here and the divisions by window size in
  // windowToCanvas never divide by zero.
  v.outputWidth = std::max(outputW, 1);
  v.outputHeight = std::max(outputH, 1);
  v.windowWidth = std::max(windowW, 1);
  v.windowHeight = std::max(windowH, 1);
  float aspect = kCanvasWidth / kCanvasHeight;
  float w = static_cast<float>(v.outputWidth), h = static_cast<float>(v.outputHeight);
  // A 1920x1080 output has a ratio of about 1.78 against 0.5625, so the area is 1080 tall and
  // 607.5 wide, with areaX at 656.25.
  if (w / h > aspect) {  // wider than 9:16: bars left and right
    v.areaH = h;
    v.areaW = h * aspect;
  } else {  // taller: bars above and below
    v.areaW = w;
    v.areaH = w / aspect;
  }
  v.areaX = (w - v.areaW) * 0.5f;
  v.areaY = (h - v.areaH) * 0.5f;
  return v;
}

Vec2 CanvasViewport::windowToCanvas(Vec2 window) const {
  // Window units may differ from output pixels (high-DPI displays).
  Vec2 px{window.x * outputWidth / float(windowWidth), window.y * outputHeight / float(windowHeight)};
  float s = scale();
  // Output y runs down and canvas y runs up, hence the subtraction from the canvas height. Points
  // over the bars are not clamped; they come out below 0 or past the canvas size, which
  // insideCanvas relies on.
  return {(px.x - areaX) / s, kCanvasHeight - (px.y - areaY) / s};
}

Vec2 CanvasViewport::canvasToOutput(Vec2 canvas) const {
  float s = scale();
  return {areaX + canvas.x * s, areaY + (kCanvasHeight - canvas.y) * s};
}

bool CanvasViewport::insideCanvas(Vec2 window) const {
  Vec2 c = windowToCanvas(window);
  // Half-open on both axes: 0 is inside, the full width or height is not.
  return c.x >= 0 && c.x < kCanvasWidth && c.y >= 0 && c.y < kCanvasHeight;
}

// ---------------------------------------------------------------- null screen drawing

void NullScreenDraw::image(const Sprite* sprite, const ScreenRect& rect, const ImageStyle& style) {
  calls_.push_back({Call::Image, rect, sprite, {}, style.color, std::clamp(style.fillAmount, 0.0f, 1.0f), 0.0f});
}

void NullScreenDraw::nineSlice(const Sprite* sprite, const ScreenRect& rect, float, const ImageStyle& style) {
  calls_.push_back({Call::NineSlice, rect, sprite, {}, style.color, 1.0f, 0.0f});
}

void NullScreenDraw::panel(const ScreenRect& rect, const PanelStyle& style) {
  // Of the panel's style only the top fill colour is recorded.
  calls_.push_back({Call::Panel, rect, nullptr, {}, style.fillTop, 1.0f, 0.0f});
}

void NullScreenDraw::text(std::string_view utf8, const ScreenRect& rect, const TextStyle& style) {
  calls_.push_back({Call::Text, rect, nullptr, std::string(utf8), style.color, 1.0f, style.size});
}

Vec2 NullScreenDraw::measureText(std::string_view utf8, float size) {
  float width = 0, widest = 0;
  int lines = 1;
  CodePoints cps(utf8);
  for (char32_t c; cps.next(c);) {
    if (c == '\n') {
      widest = std::max(widest, width);
      width = 0;
      ++lines;
      continue;
    }
    width += isWideCodePoint(c) ? size : size * 0.5f;
  }
  // The last line has no newline to fold it into widest, so it is compared here.
  return {std::max(widest, width), size * lines};
}

void NullScreenDraw::line(Vec2 a, Vec2 b, float, Color color) {
  // The rectangle holds the start point and the offset to the end, so its width and height may be
  // negative.
  calls_.push_back({Call::Line, {a.x, a.y, b.x - a.x, b.y - a.y}, nullptr, {}, color, 1.0f, 0.0f});
}

void NullScreenDraw::pushClip(const ScreenRect& rect) { clips_.push_back(rect); }

void NullScreenDraw::popClip() {
  // A pop without a matching push is ignored.
  if (!clips_.empty()) clips_.pop_back();
}

// ---------------------------------------------------------------- null world drawing

void NullRenderContext::drawSprite(SpriteRef sprite, const Mat4&, Vec2, Color, const Material&) {
  ++sprites;
  spriteOrder.push_back(sprite);
}

void NullRenderContext::drawLine(Vec3, Vec3, float, Color, const Material&) { ++lines; }

void NullRenderContext::drawTexturedLine(SpriteRef, Vec3, Vec3, float, Color, const Material&) { ++lines; }

void NullRenderContext::drawTiled(SpriteRef sprite, const Mat4&, Vec2, Vec2, Color, const Material&) {
  // A tiled draw counts as one sprite, however many tiles it would show.
  ++sprites;
  spriteOrder.push_back(sprite);
}

void NullRenderContext::drawText(std::string_view, const Mat4&, const WorldTextStyle&) { ++texts; }

void NullBackend::beginFrame(Color background) {
  ++frames;
  lastBackground = background;
  // The sprite order starts afresh each frame, while the sprite, line and text counters keep
  // running across frames.
  world_.spriteOrder.clear();
  screen_.clear();
}

RenderContext& NullBackend::world(const CameraView& view) {
  lastView = view;
  return world_;
}

void NullBackend::screenEffect(const Material&) { ++screenEffects; }

}  // namespace eng
