#pragma once
// Text through SDL_ttf: one font object per pixel size (and per outline width), one picture per string drawn
// white so any colour is a tint. On a hardware renderer the pictures move onto a few atlas pages the frame
// after they are made, so a screen of text is a draw call or two. Part of the SDL bridge.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/font_lookup.h"
#include "engine/render/soft_blit.h"
#include "engine/render/texture_atlas.h"

namespace eng {

class Log;

class SdlText {
 public:
  struct Line {
    DevicePicture fill;  // white glyphs
    DevicePicture rim;   // white glyphs grown by rimPx (none when rimPx is 0)
    int w = 0, h = 0;    // size of the fill picture in pixels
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
  // For a hardware renderer: lines are gathered on up to `pages` atlas pages of side `pageSize`. A line is
  // made as a texture of its own and moves onto a page at the next beginFrame, when no queued draw can be
  // reading the page. Once every page is full, the page filled longest ago is emptied for the new lines, and
  // the lines it held are made again when they are next drawn.
  void useAtlas(int pageSize, int pages);
  // Called once a frame before anything is drawn: moves the lines made since onto the atlas.
  void beginFrame();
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
  // Lines made so far (each a font rendering), and atlas pages emptied for new lines.
  std::uint64_t linesMade() const { return made_; }
  std::uint64_t pagesRecycled() const { return recycled_; }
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
    // Until it moves onto the atlas: the rim's texels above the fill's (RGBA32, one clear row between),
    // the picture it will be on the page. Empty once moved, or when the line stays a texture of its own.
    std::vector<std::uint8_t> staged;
    int stagedW = 0, stagedH = 0;
    int page = -1;  // the ring page it is on, -1 for textures of its own
  };
  using Lines = std::unordered_map<Key, Cached, KeyHash>;
  TTF_Font* font(int px, int rim);
  TTF_Font* open(int points);
  SDL_Texture* render(TTF_Font* f, std::string_view utf8, int* w, int* h, std::vector<std::uint8_t>* rgba);
  void evict();
  void stage(Cached& c, const std::vector<std::uint8_t>& fill, const std::vector<std::uint8_t>& rim, int rimW, int rimH);
  bool moveToAtlas(Cached& c);
  // Drops a cached line, giving back its own textures; returns their bytes.
  std::size_t drop(Lines::iterator it);

  void destroy(SDL_Texture* tex);

  SDL_Renderer* renderer_;
  SoftTexels* soft_ = nullptr;
  std::function<void()> beforeDestroy_;
  Log& log_;
  std::string path_;
  // The font file, which every font object reads from: mapped into memory where the system can (a start
  // then reads only the pages of the glyphs it draws, instead of 5 MB), else read into `copy`; no bytes:
  // the font objects read the file.
  struct FontFile {
    const char* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;
    std::string copy;
    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() { clear(); }
    bool load(const std::string& path);
    void clear();
  };
  FontFile font_;
  int face_ = 0;
  float pointsPerPixel_ = 1.0f;  // font point size that gives a line height of one pixel
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  Lines lines_;
  std::vector<Cached*> waiting_;  // lines staged for the atlas (elements of lines_ keep their address)
  std::vector<std::unique_ptr<TextureAtlas>> ring_;  // one page each, made as needed
  int pageSize_ = 0, ringAt_ = 0;
  std::uint64_t made_ = 0, recycled_ = 0;
  std::uint64_t frame_ = 0;
  std::string scratch_;
};

}  // namespace eng
