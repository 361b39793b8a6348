#include "engine/render/quad_batch.h"

#include <cmath>
#include <utility>

namespace eng {

void QuadBatch::add(SDL_Texture* tex, SDL_FPoint texSize, const SDL_Rect& src, const SDL_FRect& dst, float angle,
                    bool flipH, bool flipV, SDL_Color color, SDL_BlendMode blend, const SDL_Rect* keep) {
  if (tex != tex_ || blend != blend_) {
    flush();
    tex_ = tex;
    blend_ = blend;
  }
  const SDL_Rect& k = keep ? *keep : src;
  float u0 = k.x / texSize.x, u1 = (k.x + k.w) / texSize.x;
  float v0 = k.y / texSize.y, v1 = (k.y + k.h) / texSize.y;
  // The kept texels' span as fractions of src across the quad, from its left (top) side before the turn;
  // a mirrored quad shows them from the other side.
  float fx0 = static_cast<float>(k.x - src.x) / src.w, fx1 = static_cast<float>(k.x + k.w - src.x) / src.w;
  float fy0 = static_cast<float>(k.y - src.y) / src.h, fy1 = static_cast<float>(k.y + k.h - src.y) / src.h;
  if (flipH) std::swap(u0, u1), fx0 = 1.0f - fx0, fx1 = 1.0f - fx1, std::swap(fx0, fx1);
  if (flipV) std::swap(v0, v1), fy0 = 1.0f - fy0, fy1 = 1.0f - fy1, std::swap(fy0, fy1);
  const float hx = dst.w * 0.5f, hy = dst.h * 0.5f;
  const float cx = dst.x + hx, cy = dst.y + hy;
  const float left = keep ? -hx + fx0 * dst.w : -hx, right = keep ? -hx + fx1 * dst.w : hx;
  const float top = keep ? -hy + fy0 * dst.h : -hy, bottom = keep ? -hy + fy1 * dst.h : hy;
  // Corners clockwise from the top left, about the whole quad's centre: a turn clockwise on screen (y runs
  // down).
  const float dx[4] = {left, right, right, left}, dy[4] = {top, top, bottom, bottom};
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  float c = 1.0f, s = 0.0f;
  if (angle != 0.0f) {
    const float r = angle * static_cast<float>(M_PI) / 180.0f;
    c = std::cos(r);
    s = std::sin(r);
  }
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i)
    vertices_.push_back(SDL_Vertex{SDL_FPoint{cx + c * dx[i] - s * dy[i], cy + s * dx[i] + c * dy[i]}, color,
                                   SDL_FPoint{us[i], vs[i]}});
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
}

void QuadBatch::flush() {
  if (vertices_.empty()) return;
  // Vertex colours carry each quad's tint; the texture's own modulation stays neutral.
  SDL_SetTextureColorMod(tex_, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex_, 255);
  SDL_SetTextureBlendMode(tex_, blend_);
  SDL_RenderGeometry(renderer_, tex_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng
