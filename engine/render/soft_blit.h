#pragma once
// Copies of textured rectangles written straight into the software renderer's surface, with the pixels
// SDL's own software copy gives (nearest sampling, colour and alpha modulation, blending and adding) but
// without its per-copy set-up and its general per-pixel loop: most of a software-drawn battle frame went
// there. The cases these copies do not reproduce exactly are left to SDL.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

// A texture's texels as the software renderer keeps them: 0xAARRGGBB, straight alpha, rows top down.
struct SoftImage {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  // The SDL texture's own pixel format: SDL blends an unscaled, unmodulated copy with a blender of its own
  // per pair of formats, each rounding its way. Copies of other formats are left to SDL.
  Uint32 format = SDL_PIXELFORMAT_ABGR8888;
  // Each row's texels that show, as runs of columns [x0, x1) in order, all opaque or all partly clear (the
  // fully clear ones between them are left out): rows[y] .. rows[y + 1] index runs.
  struct Run {
    int x0, x1;
    bool opaque;
  };
  std::vector<Run> runs;
  std::vector<std::uint32_t> rows;
};

// The texels of the textures a software renderer holds, by texture.
using SoftTexels = std::unordered_map<const SDL_Texture*, SoftImage>;

// Straight-alpha RGBA bytes (R, G, B, A), rows top down, as a SoftImage.
SoftImage softImageOf(const std::uint8_t* rgba, int w, int h, int pitch, Uint32 textureFormat = SDL_PIXELFORMAT_ABGR8888);

// What SDL_RenderCopyF would draw of `src` texels of image (all of it when null) into the rectangle dst of
// target (ARGB8888, the renderer's whole output) within clip (already inside the target), modulated by mod
// and blended or added: true once drawn (or when SDL draws nothing either), false, having drawn nothing,
// when it is a copy SDL must make.
bool softCopy(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
              const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend);

// What SDL's software renderer makes of each channel value of a pixel when it fills over it with colour c in
// mode (SDL_RenderFillRect): lut[channel * 256 + value], channels in the pixel's byte order (blue, green,
// red, alpha for ARGB8888). Found by letting SDL fill over every value once.
using SoftLut = std::vector<std::uint8_t>;
SoftLut softFillLut(SDL_BlendMode mode, SDL_Color c);

// The picture (straight-alpha RGBA bytes) as SDL's software renderer stretches it to outW x outH with
// linear filtering before blending it: the stretched texels, found by letting SDL copy it without blending,
// with the format of the texture SDL makes of it (whose blender SDL uses when the copy is unmodulated).
SoftImage softStretchedLinear(const std::uint8_t* rgba, int w, int h, int outW, int outH);

// The pixels SDL's software renderer fills for SDL_RenderFillRectF(rect) at scale 1, before clipping.
SDL_Rect softFillArea(const SDL_FRect& rect);

// The same copies, queued and then drawn together in bands of rows on several threads (each band draws
// every copy over it in order, so the pixels are the same as drawn one by one).
class SoftCanvas {
 public:
  explicit SoftCanvas(unsigned threads = 0);  // 0: up to one per core, at most 8
  ~SoftCanvas();
  SoftCanvas(const SoftCanvas&) = delete;
  SoftCanvas& operator=(const SoftCanvas&) = delete;

  // As softCopy, but the copy is queued: it lands on the target at the next draw(). The image must live
  // until then. The target is the same for every copy until draw().
  bool copy(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
            const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend);
  // A copy as SDL_RenderCopyExF makes it: dst turned `angle` degrees clockwise about its centre, after
  // mirroring the texels (flipH, flipV). Each pixel whose centre falls inside the turned rectangle takes the
  // texel under it (nearest); SDL turns a scaled copy of the picture instead, so an edge may land a pixel
  // off SDL's. For angles other than quarter turns (false, drawing nothing, for a copy SDL must make).
  bool copyTurned(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
                  const SDL_FRect& dst, double angle, bool flipH, bool flipV, SDL_Color mod, SDL_BlendMode blend);
  // Queues passing every pixel of rect (within the target) through lut, channel by channel. The lut must
  // live until draw().
  void mapPixels(SDL_Surface* target, const SDL_Rect& rect, const SoftLut& lut);
  // Queues setting every pixel of rect (within the target) to pixel, as SDL clears and fills without blending.
  void fill(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t pixel);
  // Draws what is queued; nothing to do when the queue is empty.
  void draw();
  std::size_t queued() const { return ops_.size(); }
  // True while everything queued adds light: adding is the same in any order, so another copy that adds
  // may be drawn before them.
  bool onlyAdds() const { return onlyAdds_; }

  struct Op {
    const SoftImage* image;
    SDL_Rect s, d;
    SDL_Color mod;
    bool add, modulate;
    bool plain;  // unscaled, unmodulated blend: SDL's own blender for the texture's format
    // Scaled past the output's edge: SDL scales the whole picture first, then copies the part within cut.
    bool whole;
    SDL_Rect cut;
    bool fill = false;  // d set to `pixel`, no image
    std::uint32_t pixel = 0;
    const SoftLut* lut = nullptr;  // d's pixels passed through it, no image
    // Turned: d bounds the turned rectangle (within the clip, cut in x); the rectangle's centre, size,
    // cosine and sine and mirroring.
    bool turn = false, flipH = false, flipV = false;
    // The turn's centre, the rectangle's corner from it (before turning) and its size.
    double cx = 0, cy = 0, ox = 0, oy = 0, w = 0, h = 0, cosA = 1, sinA = 0;
  };

 private:
  struct Pool;
  std::vector<Op> ops_;
  std::vector<std::uint32_t> banded_;  // ops' indexes by band, then in order
  std::vector<std::uint32_t> bandStart_, fill_;
  SDL_Surface* target_ = nullptr;
  bool onlyAdds_ = true;
  std::unique_ptr<Pool> pool_;
};

}  // namespace eng
