#include "engine/render/art.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/render/art_catalog.h"

namespace eng::art {

void Catalog::add(std::string key, Vec2 worldSize, float pixelsPerUnit, std::function<void(Painter&)> paint) {
  // Even sizes keep the first mip level exact; the natural size is what the pixels cover, so a sprite at its
  // natural size under the reference camera is copied pixel for pixel.
  auto px = [pixelsPerUnit](float units) { return std::max(4, static_cast<int>(std::lround(units * pixelsPerUnit / 2)) * 2); };
  int w = px(worldSize.x), h = px(worldSize.y);
  Entry e{ArtInfo{w, h, Vec2(w / pixelsPerUnit, h / pixelsPerUnit), 0}, std::move(paint)};
  entries_[std::move(key)] = std::move(e);
}

void Catalog::addSliced(std::string key, int width, int height, int slice, std::function<void(Painter&)> paint) {
  Entry e{ArtInfo{width, height, Vec2(width / 128.0f, height / 128.0f), slice}, std::move(paint)};
  entries_[std::move(key)] = std::move(e);
}

Catalog& catalog() {
  static Catalog c;
  return c;
}

const ArtInfo* find(std::string_view key) {
  auto& all = catalog().entries();
  auto it = all.find(std::string(key));
  return it == all.end() ? nullptr : &it->second.info;
}

Image paint(std::string_view key) {
  auto& all = catalog().entries();
  auto it = all.find(std::string(key));
  if (it == all.end()) return {};
  Painter p(it->second.info.width, it->second.info.height);
  it->second.paint(p);
  return p.take();
}

Image paintMissing(int size) {
  Painter p(size, size);
  Rgba magenta = rgb(0xFF00DC);
  p.fill(rect({0, 0}, {0.96f, 0.96f}, 0.1f), rgb(0x000000));
  p.fill(rect({0, 0}, {0.82f, 0.82f}, 0.06f), magenta);
  p.fill(rect({0, 0}, {0.9f, 0.13f}, 0.0f, 45.0f), rgb(0x000000));
  p.fill(rect({0, 0}, {0.9f, 0.13f}, 0.0f, -45.0f), rgb(0x000000));
  return p.take();
}

Image paintVignette(int width, int height) {
  Image img(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float u = (x + 0.5f) / width * 2 - 1, v = (y + 0.5f) / height * 2 - 1;
      float d = std::sqrt(u * u * 0.9f + v * v * 0.7f);
      float t = std::clamp((d - 0.55f) / 0.75f, 0.0f, 1.0f);
      float a = t * t * (3 - 2 * t) * 0.85f;
      img.px[y * width + x] = Vec4(0, 0, 0, a);
    }
  return img;
}

Image paintRoundedSquare(int size, float soft) {
  Painter p(size, size);
  Shape s = rect({0, 0}, {1.0f, 1.0f}, 1.0f);
  if (soft > 0)
    p.fillSoft(grow(s, -soft * p.pixel()), solid(Rgba(1)), soft * p.pixel() * 2);
  else
    p.fill(s, Rgba(1));
  return p.take();
}

std::vector<std::string> keys() {
  std::vector<std::string> out;
  for (auto& [k, e] : catalog().entries()) out.push_back(k);
  return out;
}

Vec2 naturalSize(const Sprite* sprite) {
  if (!sprite) return Vec2(1.0f);
  const ArtInfo* info = find(sprite->key);
  return info ? info->worldSize : Vec2(1.0f);
}

}  // namespace eng::art
