/*
 * Turns strings into white pictures, cached by text, pixel size and rim width. A miss renders the
 * string into a texture of its own and, when atlas pages are in use, also stages its texels for
 * the move at the next beginFrame. Lookups stamp entries with the frame counter, and eviction
 * compares those stamps with it. beginFrame belongs before drawing, because it replaces pictures
 * and may erase cached lines; endFrame comes after, because it advances the counter. The waiting
 * list points into the cache, so a staged entry must leave that list before it is erased.
 */
#include "engine/render/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/core/log.h"

namespace eng {

namespace {
// A string not drawn for this many frames loses its texture; damage numbers come and go all the time.
constexpr std::uint64_t kUnusedFrames = 90;
// Above this many cached strings the unused ones go at once.
constexpr std::size_t kSoftLimit = 1500;
// line, width and lineSkip all clamp to this, so measured and drawn sizes agree.
constexpr int kMaxPixels = 400;
}  // namespace

// On each failure path_ is left or made empty, which is what available() tests; the other calls
// then return null, 0 or the plain pixel size.
SdlText::SdlText(SDL_Renderer* renderer, Log& log, const FontSearch& search) : renderer_(renderer), log_(log) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log_.error(std::string("TEXT: SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  std::string why;
  FontLocation where = findCjkFont(&why, search);
  if (where.path.empty()) {
    log_.error(why);
    return;
  }
  // Every size is opened from the font in memory: opened from the file, each glyph the first screen needs
  // would cost a seek and a read (a third of the first frame).
  font_.load(where.path);  // else opened from the file
  // Set before the probe, since open falls back to this path when the font could not be loaded
  // into memory.
  path_ = where.path;
  face_ = where.face;
  TTF_Font* probe = open(100);
  if (!probe) {
    log_.error("TEXT: cannot open " + where.path + " (" + TTF_GetError() + "); reinstall the Debian package " +
               kCjkFontPackage);
    path_.clear();
    font_.clear();
    return;
  }
  // Font sizes are in points but callers ask for line heights. A height of 125 at 100 points gives
  // 0.8, so 50 pixels are opened at 40 points.
  pointsPerPixel_ = 100.0f / std::max(1, TTF_FontHeight(probe));
  TTF_CloseFont(probe);
}

TTF_Font* SdlText::open(int points) {
  if (!font_.data) return TTF_OpenFontIndex(path_.c_str(), points, face_);
  // The stream reads font_.data in place, so those bytes must outlive every font object opened
  // here.
  SDL_RWops* rw = SDL_RWFromConstMem(font_.data, static_cast<int>(font_.size));
  // The 1 passes ownership of rw to SDL_ttf, which closes it along with the font.
  return rw ? TTF_OpenFontIndexRW(rw, 1, points, face_) : nullptr;
}

bool SdlText::FontFile::load(const std::string& path) {
  clear();
  // Keeps the size within an int, which open casts it to.
  constexpr std::size_t kMost = std::size_t(1) << 30;
#if defined(__unix__) || defined(__APPLE__)
  // Mapped read-only and private: a package upgrade puts a new file in its place, this one stays as it was.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && std::size_t(st.st_size) < kMost) {
      void* at = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (at != MAP_FAILED) {
        data = static_cast<const char*>(at);
        size = std::size_t(st.st_size);
        mapped = true;
      }
    }
    ::close(fd);
    // The mapping stays valid after the descriptor is closed. If mapping did not work, the file is
    // read below instead.
    if (mapped) return true;
  }
#endif
  // Opened at the end, so tellg gives the size directly.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff n = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (n <= 0 || std::size_t(n) >= kMost) return false;
  copy.resize(static_cast<std::size_t>(n));
  in.seekg(0);
  if (!in.read(copy.data(), n)) {
    copy.clear();
    return false;
  }
  // data points into copy, so copy must stay unchanged until clear.
  data = copy.data();
  size = copy.size();
  return true;
}

void SdlText::FontFile::clear() {
#if defined(__unix__) || defined(__APPLE__)
  // Unmapping needs the old data and size, so it comes before they are reset.
  if (mapped) ::munmap(const_cast<char*>(data), size);
#endif
  mapped = false;
  data = nullptr;
  size = 0;
  copy.clear();
}

SdlText::~SdlText() {
  // drop erases the entry, so the loop takes a fresh begin each time.
  for (auto it = lines_.begin(); it != lines_.end(); it = lines_.begin()) drop(it);
  ring_.clear();
  // The fonts read from font_, whose bytes are released only after this body has run.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

// Call it before any line has moved onto a page: the old pages go here, while cached lines are
// left as they are.
void SdlText::useAtlas(int pageSize, int pages) {
  pageSize_ = pageSize;
  ring_.clear();
  ring_.resize(static_cast<std::size_t>(std::max(pages, 1)));
  ringAt_ = 0;
}

void SdlText::stage(Cached& c, const std::vector<std::uint8_t>& fill, const std::vector<std::uint8_t>& rim, int rimW,
                    int rimH) {
  // One picture on the page for both: the rim above, a clear row, the fill below, so a line is one slot and
  // its two copies share a page (and a draw call).
  const int w = c.line.w, h = c.line.h;
  // Also catches a failed pixel read, which leaves fill empty: the line then keeps its own
  // texture.
  if (fill.size() != static_cast<std::size_t>(w) * h * 4) return;
  const bool hasRim = c.line.rim && rim.size() == static_cast<std::size_t>(rimW) * rimH * 4;
  if (c.line.rim && !hasRim) return;  // the rim's texels could not be read: the line keeps its textures
  // A 100 x 40 fill with a 106 x 46 rim needs 106 x 87, counting the clear row.
  const int sw = std::max(w, hasRim ? rimW : 0), sh = hasRim ? rimH + 1 + h : h;
  if (sw + 2 > pageSize_ || sh + 2 > pageSize_) return;  // larger than a page: textures of its own
  c.staged.assign(static_cast<std::size_t>(sw) * sh * 4, 0);
  auto put = [&](const std::vector<std::uint8_t>& src, int pw, int ph, int y0) {
    for (int y = 0; y < ph; ++y)
      std::memcpy(c.staged.data() + (static_cast<std::size_t>(y0 + y) * sw) * 4, src.data() + static_cast<std::size_t>(y) * pw * 4,
                  static_cast<std::size_t>(pw) * 4);
  };
  if (hasRim) put(rim, rimW, rimH, 0);
  put(fill, w, h, hasRim ? rimH + 1 : 0);
  c.stagedW = sw, c.stagedH = sh;
  waiting_.push_back(&c);
}

bool SdlText::moveToAtlas(Cached& c) {
  DevicePicture slot;
  // One try more than there are pages, so even a single full page can be emptied and tried again.
  for (std::size_t tries = 0; tries <= ring_.size() && !slot; ++tries) {
    auto& page = ring_[static_cast<std::size_t>(ringAt_)];
    if (!page) page = std::make_unique<TextureAtlas>(renderer_, pageSize_, 1);
    slot = page->place(c.staged.data(), c.stagedW, c.stagedH, c.stagedW * 4);
    if (slot) break;
    // Full: on to the next page, emptied first of the lines it holds (made again when next drawn).
    ringAt_ = (ringAt_ + 1) % static_cast<int>(ring_.size());
    if (auto& next = ring_[static_cast<std::size_t>(ringAt_)]) {
      for (auto it = lines_.begin(); it != lines_.end();)
        if (it->second.page == ringAt_) it = lines_.erase(it);  // only the page held its texels
        else ++it;
      next->clear();
      ++recycled_;
    }
  }
  if (!slot) return false;
  const SDL_Rect at = slot.at;
  const auto* bytes = c.staged.data();
  const int sw = c.stagedW;
  // Rows are stepped by the full staged width, since the fill is usually narrower than the rim
  // above it.
  auto part = [&](int y0, int w, int h) {
    const std::uint8_t* first = bytes + static_cast<std::size_t>(y0) * sw * 4;
    return DevicePicture{slot.tex, SDL_Rect{at.x, at.y + y0, w, h}, visibleRect(first, w, h, sw * 4)};
  };
  int fillY = 0;
  if (c.line.rim) {
    int rw = 0, rh = 0;
    // The rim's size is kept only in its old texture, so it is read before that is destroyed.
    SDL_QueryTexture(c.line.rim.tex, nullptr, nullptr, &rw, &rh);
    destroy(c.line.rim.tex);
    c.line.rim = part(0, rw, rh);
    // Must match the layout made in stage: rim, one clear row, fill.
    fillY = rh + 1;
  }
  destroy(c.line.fill.tex);
  c.line.fill = part(fillY, c.line.w, c.line.h);
  c.page = ringAt_;
  // Frees the texels and marks the line as no longer waiting, which drop relies on.
  c.staged = {};
  return true;
}

void SdlText::beginFrame() {
  if (waiting_.empty()) return;
  std::vector<Cached*> waiting;
  waiting.swap(waiting_);
  // Pages emptied on the way drop only lines already on a page, never one still waiting here.
  for (Cached* c : waiting)
    if (!moveToAtlas(*c)) c->staged = {};  // keeps its own textures
}

std::size_t SdlText::drop(Lines::iterator it) {
  std::size_t freed = 0;
  Cached& c = it->second;
  // Staged texels mean waiting_ still points at this entry; left there, beginFrame would follow a
  // pointer to an erased line.
  if (!c.staged.empty()) std::erase(waiting_, &c);
  for (DevicePicture* p : {&c.line.fill, &c.line.rim})
    if (*p && !p->inAtlas()) {
      int w = 0, h = 0;
      if (SDL_QueryTexture(p->tex, nullptr, nullptr, &w, &h) == 0) freed += static_cast<std::size_t>(w) * h * 4;
      destroy(p->tex);
    }
  lines_.erase(it);
  return freed;
}

TTF_Font* SdlText::font(int px, int rim) {
  auto key = std::make_pair(px, rim);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  int points = std::max(1, static_cast<int>(std::lround(px * pointsPerPixel_)));
  TTF_Font* f = open(points);
  if (!f) {
    log_.error(std::string("TEXT: cannot open the font at size ") + std::to_string(px) + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // The outline is a setting of the font object, so each rim width gets its own object instead of
  // switching a shared one.
  if (rim > 0) TTF_SetFontOutline(f, rim);
  fonts_[key] = f;
  return f;
}

void SdlText::destroy(SDL_Texture* tex) {
  // Runs first, while the texture still exists, so that queued copies can finish with it. The soft
  // texels are keyed by the pointer and must go too, as a later texture may get the same address.
  if (beforeDestroy_) beforeDestroy_();
  if (soft_) soft_->erase(tex);
  SDL_DestroyTexture(tex);
}

SDL_Texture* SdlText::render(TTF_Font* f, std::string_view utf8, int* w, int* h, std::vector<std::uint8_t>* rgba) {
  // SDL_ttf wants a terminated string, which a string_view does not promise.
  scratch_.assign(utf8);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, scratch_.c_str(), white);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  *w = s->w;
  *h = s->h;
  if (t && (soft_ || rgba))
    if (SDL_Surface* bytes = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
      const auto* px = static_cast<const std::uint8_t*>(bytes->pixels);
      if (soft_) {
        Uint32 format = 0;
        SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
        (*soft_)[t] = softImageOf(px, bytes->w, bytes->h, bytes->pitch, format);
      }
      if (rgba) {
        rgba->resize(static_cast<std::size_t>(bytes->w) * bytes->h * 4);
        // Copied row by row because the surface's pitch may be wider than its texels; the result
        // is tightly packed, as stage expects.
        for (int y = 0; y < bytes->h; ++y)
          std::memcpy(rgba->data() + static_cast<std::size_t>(y) * bytes->w * 4, px + static_cast<std::size_t>(y) * bytes->pitch,
                      static_cast<std::size_t>(bytes->w) * 4);
      }
      SDL_FreeSurface(bytes);
    }
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

const SdlText::Line* SdlText::line(std::string_view utf8, int px, int rimPx) {
  if (!available() || utf8.empty()) return nullptr;
  px = std::clamp(px, 1, kMaxPixels);
  // The rim is at most half the height: 15 at 20 pixels becomes 10. Clamping comes before the key
  // is built, so requests that look the same share one entry.
  rimPx = std::clamp(rimPx, 0, px / 2);
  Key key{std::string(utf8), px, rimPx};
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.line;
  }
  TTF_Font* f = font(px, 0);
  if (!f) return nullptr;
  const bool atlas = !ring_.empty();
  Cached c;
  c.lastUsed = frame_;
  std::vector<std::uint8_t> fillBytes, rimBytes;
  c.line.fill = DevicePicture{render(f, utf8, &c.line.w, &c.line.h, atlas ? &fillBytes : nullptr)};
  if (!c.line.fill) return nullptr;
  ++made_;
  c.line.rimPx = rimPx;
  int rw = 0, rh = 0;
  // If the rim cannot be made the line is still cached and drawn without it.
  if (rimPx > 0)
    if (TTF_Font* rf = font(px, rimPx)) c.line.rim = DevicePicture{render(rf, utf8, &rw, &rh, atlas ? &rimBytes : nullptr)};
  auto [it, ok] = lines_.emplace(std::move(key), std::move(c));
  // Staged only after the emplace, because waiting_ stores the address of the entry inside the
  // map.
  if (atlas) stage(it->second, fillBytes, rimBytes, rw, rh);
  return &it->second.line;
}

// Measures with the rimless font, so an outline does not change wrapping.
int SdlText::width(std::string_view utf8, int px) {
  if (!available() || utf8.empty()) return 0;
  TTF_Font* f = font(std::clamp(px, 1, kMaxPixels), 0);
  if (!f) return 0;
  scratch_.assign(utf8);
  int w = 0, h = 0;
  TTF_SizeUTF8(f, scratch_.c_str(), &w, &h);
  return w;
}

int SdlText::lineSkip(int px) {
  if (!available()) return px;
  TTF_Font* f = font(std::clamp(px, 1, kMaxPixels), 0);
  return f ? TTF_FontLineSkip(f) : px;
}

void SdlText::endFrame() {
  ++frame_;
  // Normally every 30th frame; above the soft limit, each frame.
  if (frame_ % 30 == 0 || lines_.size() > kSoftLimit) evict();
}

std::size_t SdlText::releaseUnused() {
  std::size_t freed = 0;
  for (auto it = lines_.begin(); it != lines_.end();) {
    auto next = std::next(it);
    // At frame 10 this keeps lines used in 9 or 10. Lines on a page add nothing to freed here;
    // their bytes count with the page below.
    if (it->second.lastUsed + 1 < frame_) freed += drop(it);
    it = next;
  }
  // Pages no line is on any more go too.
  for (int i = 0; i < static_cast<int>(ring_.size()); ++i) {
    auto& page = ring_[static_cast<std::size_t>(i)];
    // One remaining line keeps the whole page. A released page is made again by moveToAtlas when
    // its turn comes.
    if (!page || std::any_of(lines_.begin(), lines_.end(), [i](const auto& kv) { return kv.second.page == i; })) continue;
    freed += page->pages() * static_cast<std::size_t>(page->pageSize()) * page->pageSize() * 4;
    page.reset();
  }
  return freed;
}

void SdlText::evict() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    auto next = std::next(it);
    // A line last used in frame 10 is old enough from 101 and goes at the next pass, frame 120.
    // The size is read again for each entry, so early dropping stops once the cache is back at the
    // limit.
    if (frame_ - it->second.lastUsed > kUnusedFrames || (lines_.size() > kSoftLimit && it->second.lastUsed + 1 < frame_)) drop(it);
    it = next;
  }
}

}  // namespace eng
