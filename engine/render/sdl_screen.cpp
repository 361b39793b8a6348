// Screen drawing on the reference canvas (1080 x 1920, y up), mapped to the window's 9:16 area.
#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/render/codepoints.h"
#include "engine/render/sdl_draw.h"

namespace eng {

namespace {
// Channels are clamped to 0..1 before scaling, so an over-bright 1.5 becomes 255 instead of
// wrapping in the Uint8; 0.5 gives 127.5 and rounds to 128.
SDL_Color toSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}
// A filled sliced bar keeps its rounded ends: the shape shrinks to the fill instead of being cut.
ScreenRect slicedFill(const ScreenRect& r, const ImageStyle& style) {
  float f = std::clamp(style.fillAmount, 0.0f, 1.0f);
  switch (style.fill) {
    case FillMethod::Horizontal:
      // From the end, the right edge stays put: x 100, width 200 and fill 0.25 give x 250, width
      // 50.
      return style.fillFromEnd ? ScreenRect{r.x + r.w * (1 - f), r.y, r.w * f, r.h} : ScreenRect{r.x, r.y, r.w * f, r.h};
    case FillMethod::Vertical:
      // Canvas y runs up, so a plain vertical fill grows from the bottom edge and fillFromEnd
      // hangs it from the top.
      return style.fillFromEnd ? ScreenRect{r.x, r.y + r.h * (1 - f), r.w, r.h * f} : ScreenRect{r.x, r.y, r.w, r.h * f};
    default:
      return r;
  }
}

// Turns counter-clockwise in the y-up canvas: (1, 0) by 90 degrees becomes (0, 1).
Vec2 rotate(Vec2 v, float degrees) {
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

// ---------------------------------------------------------------- images

void SdlDraw::image(const Sprite* sprite, const ScreenRect& rectIn, const ImageStyle& style) {
  ScreenRect rect = rectIn;
  Texture* t = sprite ? &texture(sprite) : nullptr;
  // Fits the picture inside the rectangle around the same centre. A square picture in a 200 x 100
  // rectangle has aspect 1 against 2, so the height limits it and it is drawn 100 x 100.
  if (t && style.preserveAspect && t->info.height > 0) {
    float aspect = static_cast<float>(t->info.width) / t->info.height;
    Vec2 size = rect.w / rect.h > aspect ? Vec2(rect.h * aspect, rect.h) : Vec2(rect.w, rect.w / aspect);
    rect = ScreenRect::centered(rect.center(), size);
  }
  if (rect.empty()) return;
  float f = std::clamp(style.fillAmount, 0.0f, 1.0f);
  // With FillMethod::None the fill amount is ignored, so a style left at 0 still draws the whole
  // picture.
  if (style.fill != FillMethod::None && f <= 0.0f) return;
  SDL_BlendMode blend = style.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Color col = toSdl(style.color);
  float s = viewport_.scale();
  int level = t ? pickLevel(*t, rect.w * s) : 0;
  // Without a sprite the picture stays empty and the same path draws a plain rectangle in the
  // style's colour.
  DevicePicture tex = t ? t->levels[kPlain][level] : DevicePicture{};
  Vec2 c = rect.center(), size{rect.w, rect.h};

  if (style.fill == FillMethod::Radial) {
    Vec2 full[4];
    // Bottom-left, bottom-right, top-right, top-left. radialFill works out its axes and centre
    // from this order, so the two must change together.
    Vec2 frac[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) full[i] = canvasToOut(c + rotate(frac[i] * size, style.rotationDegrees));
    radialFill(tex, full, f, style.fillFromEnd, col, blend, style.flipX);
    return;
  }
  // The shown part as fractions of the rectangle (centre 0), before turning.
  Vec2 lo{-0.5f, -0.5f}, hi{0.5f, 0.5f};
  if (style.fill == FillMethod::Horizontal) {
    // A fill of 0.25 shows -0.5..-0.25 from the start, or 0.25..0.5 from the end.
    if (style.fillFromEnd) lo.x = 0.5f - f; else hi.x = -0.5f + f;
  } else if (style.fill == FillMethod::Vertical) {
    if (style.fillFromEnd) lo.y = 0.5f - f; else hi.y = -0.5f + f;
  }
  Vec2 mid = (lo + hi) * 0.5f;
  // The middle of the shown part is turned about the centre of the whole rectangle, so a
  // part-filled bar stays in place on its turned outline.
  Vec2 center = canvasToOut(c + rotate(mid * size, style.rotationDegrees));
  Vec2 out = (hi - lo) * size * s;
  SDL_Rect src{};
  const SDL_Rect* srcPtr = nullptr;
  if (t && style.fill != FillMethod::None) {
    // A flipped picture reads its source from the other side: the left quarter -0.5..-0.25 maps to
    // 1..0.75, which min and max below put back in order. The copy then mirrors those texels.
    auto u = [&](float x) { return style.flipX ? 0.5f - x : x + 0.5f; };
    // Texture rows run down while canvas y runs up, so the upper edge hi.y gives the smaller v.
    Vec2 uvLo{std::min(u(lo.x), u(hi.x)), 0.5f - hi.y}, uvHi{std::max(u(lo.x), u(hi.x)), 0.5f - lo.y};
    src = texels(t->sizes[level], uvLo, uvHi);
    srcPtr = &src;
  }
  // Canvas angles turn counter-clockwise; SDL's turn clockwise on screen.
  copy(tex, srcPtr, center, out, -style.rotationDegrees, style.flipX, false, col, blend);
}

void SdlDraw::radialFill(const DevicePicture& pic, const Vec2 corners[4], float amount, bool reverse, SDL_Color c,
                         SDL_BlendMode blend, bool flip) {
  // A fan from the centre over the wedge. Points are on the border of the unit square, so a step at every
  // eighth of a turn (the corners and edge middles) makes the wedge exact.
  Vec2 mid = (corners[0] + corners[2]) * 0.5f;
  // Half extents taken from corners already in output space, so the turn and the change of y
  // direction are carried by the axes and need no further handling here.
  Vec2 ax = (corners[1] - corners[0]) * 0.5f, ay = (corners[3] - corners[0]) * 0.5f;  // +x and +y of the rect
  // Gives the border point for a fraction of a turn, starting at the top and going clockwise
  // unless reversed. An eighth of a turn is (0.707, 0.707); dividing by the larger component
  // pushes it out to the corner (1, 1).
  auto boundary = [&](float turn) {
    float a = turn * 2.0f * kPi * (reverse ? -1.0f : 1.0f);
    Vec2 d{std::sin(a), std::cos(a)};
    d /= std::max(std::abs(d.x), std::abs(d.y));
    return d;
  };
  std::vector<Vec2> sq{Vec2(0, 0)};
  // Only steps short of the amount are added, then the exact end point. An amount of 0.3 gives
  // turns 0, 0.125, 0.25 and 0.3; a full 1 stops at the last step and is closed by the end point.
  for (int k = 0; k <= 8; ++k) {
    float turn = k / 8.0f;
    if (turn >= amount) break;
    sq.push_back(boundary(turn));
  }
  sq.push_back(boundary(amount));
  // A picture on an atlas page reads its own rectangle of the page.
  SDL_FPoint uvAt{0, 0}, uvSize{1, 1};
  if (pic.inAtlas()) {
    int tw = 1, th = 1;
    SDL_QueryTexture(pic.tex, nullptr, nullptr, &tw, &th);
    uvAt = {static_cast<float>(pic.at.x) / tw, static_cast<float>(pic.at.y) / th};
    uvSize = {static_cast<float>(pic.at.w) / tw, static_cast<float>(pic.at.h) / th};
  }
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  for (Vec2 q : sq) {
    Vec2 out = mid + ax * q.x + ay * q.y;
    float uu = (q.x + 1) * 0.5f, vv = (1 - q.y) * 0.5f;
    // Only the texture coordinate is mirrored; the wedge itself keeps its direction, which reverse
    // controls.
    if (flip) uu = 1 - uu;
    v.push_back(SDL_Vertex{SDL_FPoint{out.x, out.y}, c, SDL_FPoint{uvAt.x + uu * uvSize.x, uvAt.y + vv * uvSize.y}});
  }
  // Each triangle shares point 0, the centre, so n points make n - 2 triangles.
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  // The one shape that is not a rectangle goes through SDL's triangles.
  SDL_Texture* tex = pic.tex;
  // Copies queued earlier have to reach the renderer first, or this shape would end up beneath
  // things drawn before it.
  drawQueued();
  if (tex) SDL_SetTextureBlendMode(tex, blend);
  // SDL takes the blend mode from the texture when there is one and from the renderer when there
  // is none, so both are set.
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
  ++quads_;
  ++directCalls_;
}

// Nine rectangles on a 4 x 4 grid of points: the corners keep their size, the middle stretches.
void SdlDraw::nineSlice(const Sprite* sprite, const ScreenRect& rectIn, float border, const ImageStyle& style) {
  if (!sprite) return image(nullptr, rectIn, style);
  Texture& t = texture(sprite);
  // A picture with no slice margin is drawn as an ordinary image, where a partial fill crops it
  // instead of shrinking the shape.
  if (t.info.slice <= 0) return image(sprite, rectIn, style);
  ScreenRect rect = slicedFill(rectIn, style);
  if (rect.empty()) return;
  float s = viewport_.scale();
  // The corners may take at most half of each side: a border of 40 on a bar 60 wide becomes 30,
  // and the middle column shrinks to nothing instead of the corners crossing.
  float b = std::min({border, rect.w * 0.5f, rect.h * 0.5f});
  int level = 0;
  // Keeps the last level whose corner, stretched by up to 1.25, still covers the border in output
  // pixels. With a slice of 64 and widths 256, 128 and 64 the reach is 80, 40 and 20, so a
  // 30-pixel border takes level 1. Level 0 stays when none is large enough.
  for (int i = 0; i < static_cast<int>(t.sizes.size()); ++i)
    if (t.info.slice * t.sizes[i].x / t.sizes[0].x * 1.25f >= b * s) level = i;
  // The margins are fractions of the full-size picture, so the same values serve every level.
  float su = static_cast<float>(t.info.slice) / t.info.width, sv = static_cast<float>(t.info.slice) / t.info.height;
  float xs[4] = {rect.x, rect.x + b, rect.x + rect.w - b, rect.x + rect.w};
  float ys[4] = {rect.y + rect.h, rect.y + rect.h - b, rect.y + b, rect.y};  // top to bottom
  float us[4] = {0, su, 1 - su, 1}, vs[4] = {0, sv, 1 - sv, 1};
  SDL_Color col = toSdl(style.color);
  SDL_BlendMode blend = style.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Cell edges are rounded to whole pixels so neighbouring cells meet without a gap.
      Vec2 tl = glm::round(canvasToOut({xs[i], ys[j]})), br = glm::round(canvasToOut({xs[i + 1], ys[j + 1]}));
      SDL_Rect src = texels(t.sizes[level], {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
      // Angle and flip are fixed here: the style's rotation and flipX act only when the call was
      // passed on to image.
      copy(t.levels[kPlain][level], &src, (tl + br) * 0.5f, br - tl, 0.0f, false, false, col, blend);
    }
}

// Paints back to front: the soft shadow, then the border shape, then the fill, each through the
// same rounded helper.
void SdlDraw::panel(const ScreenRect& rect, const PanelStyle& style) {
  if (rect.empty()) return;
  float s = viewport_.scale();
  // A rounded rectangle as nine cells of a circle texture; the vertical gradient is drawn as thin bands of
  // one colour each (a uniform colour keeps every piece on the renderers' fast copy path).
  auto rounded = [&](Texture& t, const ScreenRect& r, float radius, Color top, Color bottom) {
    // The radius stops at half the shorter side, where the ends become half circles.
    float b = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    int level = 0;
    // Half the texture's side serves as its corner radius. Sides of 256, 128 and 64 reach 160, 80
    // and 40 pixels with the 1.25 allowance, so a 50-pixel corner uses the 128 level.
    for (int i = 0; i < static_cast<int>(t.sizes.size()); ++i)
      if (t.sizes[i].x * 0.5f * 1.25f >= b * s) level = i;
    float xs[4] = {r.x, r.x + b, r.x + r.w - b, r.x + r.w};
    float ys[4] = {r.y + r.h, r.y + r.h - b, r.y + b, r.y};  // canvas y of the row edges, top to bottom
    // The middle column starts and ends at 0.5, so it stretches the centre of the texture and only
    // the outer columns carry the curve.
    float us[4] = {0, 0.5f, 0.5f, 1};
    bool flat = top == bottom;
    // About six output pixels to a band: 120 pixels make 20 bands, while 600 would make 100 and is
    // held to 48.
    int bands = flat ? 1 : std::clamp(static_cast<int>(r.h * s / 6.0f), 1, 48);
    float xe[4];
    for (int i = 0; i < 4; ++i) xe[i] = std::round(canvasToOut({xs[i], 0}).x);
    for (int k = 0; k < bands; ++k) {
      float yTop = r.y + r.h - r.h * k / bands, yBot = r.y + r.h - r.h * (k + 1) / bands;
      // The colour is sampled at the band's middle. With two bands the upper one lies 0.75 of the
      // way from bottom to top colour, the lower one 0.25.
      SDL_Color c = toSdl(lerp(bottom, top, ((yTop + yBot) * 0.5f - r.y) / r.h));
      for (int j = 0; j < 3; ++j) {
        // Bands and rows do not line up, so a band crossing a corner row's edge is split there; no
        // overlap means nothing to draw in this row.
        float a = std::min(yTop, ys[j]), z = std::max(yBot, ys[j + 1]);  // this band's share of row j
        if (a <= z) continue;
        float oy0 = std::round(canvasToOut({0, a}).y), oy1 = std::round(canvasToOut({0, z}).y);
        // Neighbouring pieces round the same edge to the same pixel, so a piece that rounds to no
        // height can be left out without opening a gap.
        if (oy1 <= oy0) continue;
        float rowH = ys[j] - ys[j + 1];
        // The top row maps to v 0..0.5, the bottom row to 0.5..1 and the middle stays at 0.5. In a
        // top row 20 high, an edge 5 below the top reads v 0.125. The lower bound on rowH guards
        // the division when the radius is 0.
        float v0 = j == 1 ? 0.5f : (j == 0 ? 0.0f : 0.5f) + 0.5f * (ys[j] - a) / std::max(rowH, 1e-4f);
        float v1 = j == 1 ? 0.5f : (j == 0 ? 0.0f : 0.5f) + 0.5f * (ys[j] - z) / std::max(rowH, 1e-4f);
        for (int i = 0; i < 3; ++i) {
          if (xe[i + 1] <= xe[i]) continue;
          SDL_Rect src = texels(t.sizes[level], {us[i], v0}, {us[i + 1], std::max(v1, v0)});
          Vec2 center{(xe[i] + xe[i + 1]) * 0.5f, (oy0 + oy1) * 0.5f};
          copy(t.levels[kPlain][level], &src, center, {xe[i + 1] - xe[i], oy1 - oy0}, 0.0f, false, false, c, SDL_BLENDMODE_BLEND);
        }
      }
    }
  };
  Texture& round = internal("_round", [] { return art::paintRoundedSquare(256, 0); });
  if (style.shadow > 0) {
    Texture& soft = internal("_roundSoft", [] { return art::paintRoundedSquare(256, 24); });
    // Subtracting from y moves the shadow down. A shadow of 10 goes 5 right and 10 down, then
    // grows by 5 on each side with a radius 5 larger.
    ScreenRect sh{rect.x + style.shadow * 0.5f, rect.y - style.shadow, rect.w, rect.h};
    Color c = Color::hex(0x000000, 0.45f);
    rounded(soft, sh.inset(-style.shadow * 0.5f), style.cornerRadius + style.shadow * 0.5f, c, c);
  }
  float bw = std::max(style.borderWidth, 0.0f);
  // The border is a full shape, not a ring, and the fill goes over it, so a translucent fill lets
  // the border colour show through.
  if (bw > 0 && style.border.a > 0) {
    rounded(round, rect, style.cornerRadius, style.border, style.border);
    // Taking the border width off the radius keeps both curves around one centre: radius 24 with
    // border 4 gives 20 inside.
    rounded(round, rect.inset(bw), std::max(style.cornerRadius - bw, 0.0f), style.fillTop, style.fillBottom);
  } else {
    rounded(round, rect, style.cornerRadius, style.fillTop, style.fillBottom);
  }
}

void SdlDraw::line(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 pa = canvasToOut(a), pb = canvasToOut(b);
  Vec2 d = pb - pa;
  float len = glm::length(d);
  // Points this close have no usable direction, so nothing is drawn, not even a dot.
  if (len < 1e-4f) return;
  // The angle is measured between output points, where y already runs down, so unlike in image it
  // is passed on without a sign change.
  copy({}, nullptr, (pa + pb) * 0.5f, {len, width * viewport_.scale()}, std::atan2(d.y, d.x) * kRad2Deg, false,
       false, toSdl(color), SDL_BLENDMODE_BLEND);
}

// A nested clip can only narrow the one around it: 80..150 inside 0..100 leaves 80..100.
// Rectangles that do not meet give size 0, not a negative one. Each push needs its popClip.
void SdlDraw::pushClip(const ScreenRect& rect) {
  ScreenRect r = rect;
  if (!clips_.empty()) {
    const ScreenRect& o = clips_.back();
    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
    r = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
  }
  clips_.push_back(r);
  setClip(&clips_.back());
}

void SdlDraw::popClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  setClip(clips_.empty() ? nullptr : &clips_.back());
}

// ---------------------------------------------------------------- text

namespace {
// Splits at '\n', and, with a width limit, before a word or a wide character that would not fit.
template <class Measure>
std::vector<std::string_view> layoutLines(std::string_view text, float maxWidth, Measure&& measure) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  // The <= lets text ending in a newline yield a last empty line, and empty text yield one. The
  // returned views point into the caller's text, which must outlive them.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // With no limit measure is not called at all, which lets measureText pass a dummy.
    if (maxWidth <= 0 || measure(para) <= maxWidth) {
      out.push_back(para);
    } else {
      std::size_t lineStart = 0, lastBreak = 0;
      CodePoints cps(para);
      std::size_t prev = 0;
      for (char32_t c; cps.next(c);) {
        std::size_t end = cps.offset();
        // A space stays at the end of its line, so the break falls after it; a wide character may
        // start the next line, so the break falls before it.
        if (c == ' ' || isWideCodePoint(c)) lastBreak = isWideCodePoint(c) ? prev : end;
        if (measure(para.substr(lineStart, end - lineStart)) > maxWidth && end - lineStart > 0) {
          // Cuts at the last break, else before the character that overflowed, else after it, so
          // each line takes at least one character. With room for 8 equal characters, "hello
          // world" overflows at the r and is cut at 6, leaving "world".
          std::size_t cut = lastBreak > lineStart ? lastBreak : prev > lineStart ? prev : end;
          out.push_back(para.substr(lineStart, cut - lineStart));
          lineStart = cut;
          while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
          lastBreak = lineStart;
        }
        prev = end;
      }
      if (lineStart < para.size()) out.push_back(para.substr(lineStart));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}
}  // namespace

Vec2 SdlDraw::measureText(std::string_view utf8, float size) {
  float s = viewport_.scale();
  int px = std::max(1, static_cast<int>(std::lround(size * s)));
  // Without a font the size is an estimate, so layout still gets a usable answer though text draws
  // nothing.
  if (!text_.available()) {
    NullScreenDraw approx;
    return approx.measureText(utf8, size);
  }
  auto lines = layoutLines(utf8, 0, [](std::string_view) { return 0.0f; });
  int widest = 0;
  for (auto l : lines) widest = std::max(widest, text_.width(l, px));
  // Measured in output pixels, then divided back to canvas units. Empty text has no width but
  // still the height of one line.
  return {widest / s, text_.lineSkip(px) * static_cast<float>(lines.size()) / s};
}

void SdlDraw::text(std::string_view utf8, const ScreenRect& rect, const TextStyle& style) {
  if (utf8.empty() || !text_.available()) return;
  float s = viewport_.scale();
  int px = std::max(1, static_cast<int>(std::lround(style.size * s)));
  // A wanted outline never rounds away: 0.3 pixels becomes 1.
  int rim = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * s))) : 0;
  float boxW = rect.w * s;
  auto lines = layoutLines(utf8, style.wrap ? boxW : 0.0f,
                           [&](std::string_view l) { return static_cast<float>(text_.width(l, px)); });
  int skip = text_.lineSkip(px);
  float totalH = static_cast<float>(skip) * lines.size();
  Vec2 tl = canvasToOut({rect.x, rect.y + rect.h});
  float boxH = rect.h * s;
  // Output y runs down from the box's top. Centred text too tall for its box sticks out equally:
  // three lines of 40 in a box of 100 start 10 pixels above it.
  float y = style.v == VAlign::Top ? tl.y : style.v == VAlign::Bottom ? tl.y + boxH - totalH : tl.y + (boxH - totalH) * 0.5f;
  for (auto l : lines) {
    if (!l.empty())
      if (const SdlText::Line* tex = text_.line(l, px, rim)) {
        float x = style.h == HAlign::Left ? tl.x : style.h == HAlign::Right ? tl.x + boxW - tex->w : tl.x + (boxW - tex->w) * 0.5f;
        // The glyph box is a little taller than the line skip; centre it on the line.
        float ly = y + (skip - tex->h) * 0.5f;
        // Centring can give half pixels, as a width of 101 in 200 does with 49.5; rounding puts
        // the glyph texels on whole pixels.
        textLine(*tex, {std::round(x), std::round(ly)}, style.color, style.outlineColor, style.shadow,
                 style.shadowColor, px * 0.08f);
      }
    // Blank lines, and lines that could not be made, still take up their height.
    y += skip;
  }
}

}  // namespace eng
