#include "engine/render/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"

namespace eng {

namespace {
// A string not drawn for this many frames loses its texture; damage numbers come and go all the time.
constexpr std::uint64_t kUnusedFrames = 90;
// Above this many cached strings the unused ones go at once.
constexpr std::size_t kSoftLimit = 1500;
constexpr int kMaxPixels = 400;
}  // namespace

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
  // The font is read once and every size is opened from memory: opened from the file, each glyph the
  // first screen needs would cost a seek and a read (a third of the first frame).
  {
    std::ifstream in(where.path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0 && size < (std::streamoff(1) << 30)) {
      fontBytes_.resize(static_cast<std::size_t>(size));
      in.seekg(0);
      if (!in.read(fontBytes_.data(), size)) fontBytes_.clear();  // opened from the file instead
    }
  }
  path_ = where.path;
  face_ = where.face;
  TTF_Font* probe = open(100);
  if (!probe) {
    log_.error("TEXT: cannot open " + where.path + " (" + TTF_GetError() + "); reinstall the Debian package " +
               kCjkFontPackage);
    path_.clear();
    fontBytes_.clear();
    return;
  }
  pointsPerPixel_ = 100.0f / std::max(1, TTF_FontHeight(probe));
  TTF_CloseFont(probe);
}

TTF_Font* SdlText::open(int points) {
  if (fontBytes_.empty()) return TTF_OpenFontIndex(path_.c_str(), points, face_);
  SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
  return rw ? TTF_OpenFontIndexRW(rw, 1, points, face_) : nullptr;
}

SdlText::~SdlText() {
  for (auto& [k, c] : lines_) {
    destroy(c.line.fill);
    if (c.line.rim) destroy(c.line.rim);
  }
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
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
  if (rim > 0) TTF_SetFontOutline(f, rim);
  fonts_[key] = f;
  return f;
}

void SdlText::destroy(SDL_Texture* tex) {
  if (beforeDestroy_) beforeDestroy_();
  if (soft_) soft_->erase(tex);
  SDL_DestroyTexture(tex);
}

SDL_Texture* SdlText::render(TTF_Font* f, std::string_view utf8, int* w, int* h) {
  scratch_.assign(utf8);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, scratch_.c_str(), white);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  *w = s->w;
  *h = s->h;
  if (t && soft_)
    if (SDL_Surface* bytes = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
      Uint32 format = 0;
      SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
      (*soft_)[t] = softImageOf(static_cast<const std::uint8_t*>(bytes->pixels), bytes->w, bytes->h, bytes->pitch, format);
      SDL_FreeSurface(bytes);
    }
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

const SdlText::Line* SdlText::line(std::string_view utf8, int px, int rimPx) {
  if (!available() || utf8.empty()) return nullptr;
  px = std::clamp(px, 1, kMaxPixels);
  rimPx = std::clamp(rimPx, 0, px / 2);
  Key key{std::string(utf8), px, rimPx};
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.line;
  }
  TTF_Font* f = font(px, 0);
  if (!f) return nullptr;
  Cached c;
  c.lastUsed = frame_;
  c.line.fill = render(f, utf8, &c.line.w, &c.line.h);
  if (!c.line.fill) return nullptr;
  c.line.rimPx = rimPx;
  if (rimPx > 0)
    if (TTF_Font* rf = font(px, rimPx)) {
      int rw = 0, rh = 0;
      c.line.rim = render(rf, utf8, &rw, &rh);
    }
  auto [it, ok] = lines_.emplace(std::move(key), c);
  return &it->second.line;
}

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
  if (frame_ % 30 == 0 || lines_.size() > kSoftLimit) evict();
}

namespace {
std::size_t textureBytes(SDL_Texture* t) {
  int w = 0, h = 0;
  if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}
}  // namespace

std::size_t SdlText::releaseUnused() {
  std::size_t freed = 0;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (it->second.lastUsed + 1 < frame_) {
      freed += textureBytes(it->second.line.fill) + textureBytes(it->second.line.rim);
      destroy(it->second.line.fill);
      if (it->second.line.rim) destroy(it->second.line.rim);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  return freed;
}

void SdlText::evict() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames || (lines_.size() > kSoftLimit && it->second.lastUsed + 1 < frame_)) {
      destroy(it->second.line.fill);
      if (it->second.line.rim) destroy(it->second.line.rim);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
