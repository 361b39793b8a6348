#pragma once
// Pictures packed into a few large textures, for a hardware renderer: sprites that share a page share one
// draw call (quad_batch.h), whatever picture each shows. Part of the SDL bridge.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

// A picture on the device: a whole texture (`at` empty), or the rectangle `at` of an atlas page.
struct DevicePicture {
  SDL_Texture* tex = nullptr;
  SDL_Rect at{0, 0, 0, 0};
  // Within the picture, the smallest rectangle holding every texel that is not clear (alpha above 0): empty
  // (w 0) for a picture with nothing to show, w below 0 when not known (a whole texture).
  SDL_Rect visible{0, 0, -1, -1};
  // Every texel wholly opaque (alpha 255): blended at full alpha it covers what lies under it exactly.
  bool opaque = false;

  explicit operator bool() const { return tex != nullptr; }
  bool inAtlas() const { return at.w > 0; }
  // `src` (a rectangle of the picture, null for all of it) as a rectangle of the texture; null stays null
  // for a whole texture.
  const SDL_Rect* onTexture(const SDL_Rect* src, SDL_Rect& scratch) const {
    if (!inAtlas()) return src;
    scratch = src ? SDL_Rect{at.x + src->x, at.y + src->y, src->w, src->h} : at;
    return &scratch;
  }
};

class TextureAtlas {
 public:
  // Pages of side `pageSize` (smaller when the renderer cannot make textures that large), at most `maxPages`
  // of them (0: as many as needed). With `firstPageSize`, the first page is that small until
  // moveToFullPages() (a software GL driver clears every texel of a page it makes: a 4096-texel page costs
  // 50 ms, and what a first screen shows fits a 1024 one); a picture too big for it goes on a full page.
  TextureAtlas(SDL_Renderer* renderer, int pageSize, int maxPages = 0, int firstPageSize = 0);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies w x h RGBA32 texels (rows `pitch` bytes apart) into a page, with a one-texel border that repeats
  // the picture's edge (so a sample that lands a hair outside reads the picture, not its neighbour). An
  // empty picture when it does not fit a page, the pages are full, or no page can be made. The picture knows its visible part.
  DevicePicture place(const std::uint8_t* rgba, int w, int h, int pitch);
  // Forgets every picture; the pages stay, to be filled again.
  void clear();
  // The pictures of the small first page placed again, in the order they came, on full pages (where they
  // would have been without it, so that everything lands where it always did), and the small page
  // destroyed: nothing may still be queued to draw from it. Each moved picture, before and after; the
  // pictures that come next go on full pages. Empty when there is no small page.
  std::vector<std::pair<DevicePicture, DevicePicture>> moveToFullPages();
  std::size_t pages() const { return pages_.size(); }
  int pageSize() const { return size_; }
  // Texels in use (borders included), counted at 4 bytes each.
  std::size_t bytesUsed() const { return used_; }

 private:
  struct Shelf {
    int y, h, x;
  };
  struct Page {
    SDL_Texture* tex = nullptr;
    std::vector<Shelf> shelves;
    int top = 0;  // the first row no shelf uses
    int size = 0;
    bool open = true;  // takes new pictures
  };
  // A picture on the small first page, kept to be moved.
  struct Kept {
    DevicePicture pic;
    std::vector<std::uint8_t> rgba;  // w x h, rows w * 4 bytes apart
  };
  bool fit(Page& page, int w, int h, SDL_Rect& out);

  SDL_Renderer* renderer_;
  int size_, maxPages_;
  int firstSize_ = 0;  // 0: no small first page (any more)
  std::vector<Page> pages_;
  std::vector<Kept> kept_;
  std::vector<std::uint8_t> scratch_;
  std::size_t used_ = 0;
};

// The smallest rectangle of a w x h RGBA32 picture (rows `pitch` bytes apart) that holds every texel whose
// alpha is above 0; {0, 0, 0, 0} when there is none.
SDL_Rect visibleRect(const std::uint8_t* rgba, int w, int h, int pitch);
// Whether every texel of the picture has alpha 255.
bool allOpaque(const std::uint8_t* rgba, int w, int h, int pitch);

}  // namespace eng
