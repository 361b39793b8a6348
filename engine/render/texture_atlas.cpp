/*
 * Packs RGBA pictures into square textures by shelves, each as tall as the picture that opened it.
 * place() asks the open pages in turn for a slot through fit(), makes a page when none has room,
 * then uploads the picture with its border. Pictures that land on a page smaller than the full
 * size are also kept in memory, because moveToFullPages() must place them again before that page
 * can be destroyed. The textures belong to the atlas and are destroyed with it.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <cstring>

namespace eng {

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSize, int maxPages, int firstPageSize)
    : renderer_(renderer), size_(pageSize), maxPages_(maxPages) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // A reported limit of 0 sets no bound, so the size asked for stands.
    if (info.max_texture_width > 0) size_ = std::min(size_, info.max_texture_width);
    if (info.max_texture_height > 0) size_ = std::min(size_, info.max_texture_height);
  }
  if (firstPageSize > 0 && firstPageSize < size_) firstSize_ = firstPageSize;
}

std::vector<std::pair<DevicePicture, DevicePicture>> TextureAtlas::moveToFullPages() {
  std::vector<std::pair<DevicePicture, DevicePicture>> moved;
  // Cleared first, so that place() makes only full pages from here on.
  firstSize_ = 0;
  auto small = std::find_if(pages_.begin(), pages_.end(), [this](const Page& p) { return p.size < size_ && p.open; });
  if (small == pages_.end()) return moved;
  // Closed before placing, or place() could find room here and put pictures back on the page being
  // emptied.
  small->open = false;
  std::vector<Kept> kept = std::move(kept_);
  kept_.clear();
  bool all = true;
  for (Kept& k : kept) {
    const int w = k.pic.at.w, h = k.pic.at.h;
    DevicePicture now = place(k.rgba.data(), w, h, w * 4);
    if (now) moved.emplace_back(k.pic, now);
    all = all && now;
  }
  if (all) {  // else the page stays, for the pictures still on it
    // place() may have added pages and moved the vector's storage, so the earlier iterator cannot
    // be used.
    small = std::find_if(pages_.begin(), pages_.end(), [this](const Page& p) { return p.size < size_; });
    // place() counted each picture again on its new page, so the old share comes off: a 30 x 30
    // picture gives back 32 * 32 * 4 = 4096 bytes.
    for (const Kept& k : kept) used_ -= static_cast<std::size_t>(k.pic.at.w + 2) * (k.pic.at.h + 2) * 4;
    SDL_DestroyTexture(small->tex);
    pages_.erase(small);
  }
  return moved;
}

TextureAtlas::~TextureAtlas() {
  for (Page& p : pages_) SDL_DestroyTexture(p.tex);
}

void TextureAtlas::clear() {
  kept_.clear();
  for (Page& p : pages_) {
    p.shelves.clear();
    p.top = 0;
  }
  used_ = 0;
}

// A shelf may be taller than asked by a quarter or by 4 rows, whichever is more: height 40 accepts
// shelves of 40 to 50, height 8 those of 8 to 12.
bool TextureAtlas::fit(Page& page, int w, int h, SDL_Rect& out) {
  // The lowest shelf that holds the picture without wasting much of its height, else a new shelf.
  for (Shelf& s : page.shelves)
    if (h <= s.h && s.h <= h + std::max(4, h / 4) && s.x + w <= page.size) {
      out = SDL_Rect{s.x, s.y, w, h};
      s.x += w;
      return true;
    }
  if (page.top + h > page.size || w > page.size) return false;
  page.shelves.push_back(Shelf{page.top, h, w});
  out = SDL_Rect{0, page.top, w, h};
  page.top += h;
  return true;
}

DevicePicture TextureAtlas::place(const std::uint8_t* rgba, int w, int h, int pitch) {
  const int bw = w + 2, bh = h + 2;  // with the border
  if (w <= 0 || h <= 0 || bw > size_ || bh > size_) return {};
  SDL_Rect slot{};
  Page* page = nullptr;
  for (Page& p : pages_)
    if (p.open && fit(p, bw, bh, slot)) {
      page = &p;
      break;
    }
  if (!page) {
    // The small first page does not count against the most pages.
    const auto full = std::count_if(pages_.begin(), pages_.end(), [this](const Page& p) { return p.size == size_; });
    if (maxPages_ > 0 && full >= maxPages_) return {};
    const int side = pages_.empty() && firstSize_ > 0 && bw <= firstSize_ && bh <= firstSize_ ? firstSize_ : size_;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!tex) return {};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);  // as it is made: see SdlDraw::upload
    pages_.push_back(Page{tex, {}, 0, side, true});
    // Taken after the push, which can move the pages in memory.
    page = &pages_.back();
    if (!fit(*page, bw, bh, slot)) return {};
  }
  // The picture with its edge repeated once all round.
  scratch_.resize(static_cast<std::size_t>(bw) * bh * 4);
  for (int y = 0; y < bh; ++y) {
    // The clamp repeats the edge rows: for h = 3, output rows 0 to 4 read rows 0, 0, 1, 2, 2.
    const std::uint8_t* row = rgba + static_cast<std::size_t>(std::clamp(y - 1, 0, h - 1)) * pitch;
    std::uint8_t* out = scratch_.data() + static_cast<std::size_t>(y) * bw * 4;
    std::memcpy(out + 4, row, static_cast<std::size_t>(w) * 4);
    std::memcpy(out, row, 4);
    std::memcpy(out + (bw - 1) * 4, row + (w - 1) * 4, 4);
  }
  if (SDL_UpdateTexture(page->tex, &slot, scratch_.data(), bw * 4) != 0) return {};
  used_ += static_cast<std::size_t>(bw) * bh * 4;
  DevicePicture placed{page->tex, SDL_Rect{slot.x + 1, slot.y + 1, w, h}, visibleRect(rgba, w, h, pitch),
                       allOpaque(rgba, w, h, pitch)};
  if (page->size < size_) {
    Kept k{placed, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
      std::memcpy(k.rgba.data() + static_cast<std::size_t>(y) * w * 4, rgba + static_cast<std::size_t>(y) * pitch,
                  static_cast<std::size_t>(w) * 4);
    kept_.push_back(std::move(k));
  }
  return placed;
}

bool allOpaque(const std::uint8_t* rgba, int w, int h, int pitch) {
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * pitch;
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  // An empty picture gets past the loops with no texel tested, and must not count as covering
  // anything.
  return w > 0 && h > 0;
}

SDL_Rect visibleRect(const std::uint8_t* rgba, int w, int h, int pitch) {
  // Starts inside out, so the first row with a visible texel sets every bound, and x1 still at -1
  // means none was found.
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * pitch;
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3] != 0) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    if (y0 == h) y0 = y;
    y1 = y;
  }
  if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace eng
