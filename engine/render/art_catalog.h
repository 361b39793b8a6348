#pragma once
// The art catalogue: the drawings the renderer can paint, by sprite key. The engine draws nothing of its own;
// the game registers its drawings here at start-up (before the first frame is drawn), and the backend paints
// each key once, on first use, and keeps it as a texture.
#include <functional>
#include <map>
#include <string>

#include "engine/render/art.h"

namespace eng::art {

struct Entry {
  ArtInfo info;
  std::function<void(Painter&)> paint;
};

class Catalog {
 public:
  // `pixelsPerUnit` turns the natural world size into the image size. A key added again replaces the old one.
  void add(std::string key, Vec2 worldSize, float pixelsPerUnit, std::function<void(Painter&)> paint);
  void addSliced(std::string key, int width, int height, int slice, std::function<void(Painter&)> paint);
  const std::map<std::string, Entry>& entries() const { return entries_; }
  bool has(const std::string& key) const { return entries_.count(key) != 0; }

 private:
  std::map<std::string, Entry> entries_;
};

// The process's one catalogue, which find(), paint() and keys() read.
Catalog& catalog();

}  // namespace eng::art
