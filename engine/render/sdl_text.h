#pragma once
// Text through SDL_ttf: one font object per pixel size (and per outline width), one texture per string drawn
// white so any colour is a tint. Part of the SDL bridge.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/font_lookup.h"
#include "engine/render/soft_blit.h"

namespace eng {

class Log;

class SdlText {
 public:
  struct Line {
    SDL_Texture* fill = nullptr;  // white glyphs
    SDL_Texture* rim = nullptr;   // white glyphs grown by rimPx (null when rimPx is 0)
    int w = 0, h = 0;             // size of the fill texture in pixels
    int rimPx = 0;
  };

  SdlText(SDL_Renderer* renderer, Log& log, const FontSearch& search = {});
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Keeps a copy of every line texture's texels in soft (for a software renderer's straight copies), from
  // the next line made on.
  // beforeDestroy runs before a texture goes (queued copies may still read it).
  void keepSoftCopies(SoftTexels* soft, std::function<void()> beforeDestroy) {
    soft_ = soft;
    beforeDestroy_ = std::move(beforeDestroy);
  }
  // False when the font could not be opened (logged once, naming the package to install).
  bool available() const { return path_.size() > 0; }
  // The cached textures of one line at a line height of `px` pixels; null for empty text or no font.
  const Line* line(std::string_view utf8, int px, int rimPx);
  // Width of one line in pixels at that height, without making textures.
  int width(std::string_view utf8, int px);
  // Distance between baselines of consecutive lines.
  int lineSkip(int px);
  // Called once a frame: strings not drawn for a while give their textures back.
  void endFrame();
  std::size_t cachedLines() const { return lines_.size(); }
  // Gives back the textures of every string not drawn in this frame or the last; returns the bytes freed.
  std::size_t releaseUnused();

 private:
  struct Key {
    std::string text;
    int px, rim;
    bool operator==(const Key& o) const { return px == o.px && rim == o.rim && text == o.text; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.text) ^ (std::size_t(k.px) * 1315423911u) ^ (std::size_t(k.rim) << 20);
    }
  };
  struct Cached {
    Line line;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* font(int px, int rim);
  TTF_Font* open(int points);
  SDL_Texture* render(TTF_Font* f, std::string_view utf8, int* w, int* h);
  void evict();

  void destroy(SDL_Texture* tex);

  SDL_Renderer* renderer_;
  SoftTexels* soft_ = nullptr;
  std::function<void()> beforeDestroy_;
  Log& log_;
  std::string path_;
  std::string fontBytes_;  // the font file, which every font object reads from (empty: they read the file)
  int face_ = 0;
  float pointsPerPixel_ = 1.0f;  // font point size that gives a line height of one pixel
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::unordered_map<Key, Cached, KeyHash> lines_;
  std::uint64_t frame_ = 0;
  std::string scratch_;
};

}  // namespace eng
