#include "engine/render/quad_batch.h"

#include <cmath>
#include <utility>

namespace eng {

void QuadBatch::add(SDL_Texture* tex, SDL_FPoint texSize, const SDL_Rect& src, const SDL_FRect& dst, float angle,
                    bool flipH, bool flipV, SDL_Color color, SDL_BlendMode blend) {
  if (tex != tex_ || blend != blend_) {
    flush();
    tex_ = tex;
    blend_ = blend;
  }
  float u0 = src.x / texSize.x, u1 = (src.x + src.w) / texSize.x;
  float v0 = src.y / texSize.y, v1 = (src.y + src.h) / texSize.y;
  if (flipH) std::swap(u0, u1);
  if (flipV) std::swap(v0, v1);
  const float hx = dst.w * 0.5f, hy = dst.h * 0.5f;
  const float cx = dst.x + hx, cy = dst.y + hy;
  // Corners clockwise from the top left, about the centre: a turn clockwise on screen (y runs down).
  const float dx[4] = {-hx, hx, hx, -hx}, dy[4] = {-hy, -hy, hy, hy};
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
