#pragma once
// Copies of textured rectangles written straight into the software renderer's surface, with the pixels
// SDL's own software copy gives (nearest sampling, colour and alpha modulation, blending and adding) but
// without its per-copy set-up and its general per-pixel loop: most of a software-drawn battle frame went
// there. The cases these copies do not reproduce exactly are left to SDL.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

// A texture's texels as the software renderer keeps them: 0xAARRGGBB, straight alpha, rows top down.
struct SoftImage {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
};

// The texels of the textures a software renderer holds, by texture.
using SoftTexels = std::unordered_map<const SDL_Texture*, SoftImage>;

// Straight-alpha RGBA bytes (R, G, B, A), rows top down, as a SoftImage.
SoftImage softImageOf(const std::uint8_t* rgba, int w, int h, int pitch);

// What SDL_RenderCopyF would draw of `src` texels of image (all of it when null) into the rectangle dst of
// target (ARGB8888, the renderer's whole output) within clip (already inside the target), modulated by mod
// and blended or added: true once drawn (or when SDL draws nothing either), false, having drawn nothing,
// when it is a copy SDL must make.
bool softCopy(SDL_Surface* target, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect* src,
              const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend);

}  // namespace eng
