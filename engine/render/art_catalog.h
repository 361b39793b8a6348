#pragma once
// Inside the art module: the table every art file adds its drawings to.
#include <functional>
#include <map>
#include <string>

#include "engine/render/art.h"

namespace eng::art {

// The game's outline colour and the quality colours 蓝 紫 橙 红, the same everywhere.
inline const Rgba kInk = rgb(0x1A1326);
inline const Rgba kQuality[4] = {rgb(0x3A8DFF), rgb(0xA24BFF), rgb(0xFF9A1F), rgb(0xFF3B3B)};
inline const char* const kQualityNames[4] = {"blue", "purple", "orange", "red"};

struct Entry {
  ArtInfo info;
  std::function<void(Painter&)> paint;
};

class Catalog {
 public:
  // `pixelsPerUnit` turns the natural world size into the image size.
  void add(std::string key, Vec2 worldSize, float pixelsPerUnit, std::function<void(Painter&)> paint);
  void addSliced(std::string key, int width, int height, int slice, std::function<void(Painter&)> paint);
  const std::map<std::string, Entry>& entries() const { return entries_; }

 private:
  std::map<std::string, Entry> entries_;
};

void addCharacters(Catalog& c);  // art_characters.cpp
void addBosses(Catalog& c);      // art_bosses.cpp
void addEffects(Catalog& c);     // art_effects.cpp
void addIcons(Catalog& c);       // art_icons.cpp
void addItems(Catalog& c);       // art_items.cpp
void addInterface(Catalog& c);   // art_interface.cpp
void addFloors(Catalog& c);      // art_floors.cpp

}  // namespace eng::art
