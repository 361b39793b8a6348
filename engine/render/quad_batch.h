#pragma once
// Textured quads for a hardware renderer, gathered while they share a texture and blend mode and sent as
// one SDL_RenderGeometry call: a draw call per run of quads instead of one per quad. Part of the SDL bridge.
#include <SDL.h>

#include <vector>

namespace eng {

class QuadBatch {
 public:
  explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // One quad of `tex` (whose size in texels is texSize): the texel rectangle src onto the rectangle dst
  // (output pixels) turned `angle` degrees clockwise about its centre, mirrored first as flipH/flipV say, as
  // SDL_RenderCopyExF would draw it. Colour multiplies the texels. With `keep` (a texel rectangle within
  // src), only the part of that quad that shows those texels: the same pixels where the rest of src is
  // clear, fewer of them shaded.
  void add(SDL_Texture* tex, SDL_FPoint texSize, const SDL_Rect& src, const SDL_FRect& dst, float angle, bool flipH,
           bool flipV, SDL_Color color, SDL_BlendMode blend, const SDL_Rect* keep = nullptr);
  // Draws what is gathered. Must run before anything else reaches the renderer (another draw, a clip, reading
  // or presenting) and before a texture in the batch goes.
  void flush();
  bool empty() const { return vertices_.empty(); }
  // The corners gathered since the last flush, four a quad in add's order.
  const std::vector<SDL_Vertex>& gathered() const { return vertices_; }

  // Draw calls made since the counter was last reset.
  int drawCalls() const { return drawCalls_; }
  void resetCounters() { drawCalls_ = 0; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* tex_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

}  // namespace eng
