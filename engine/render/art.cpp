#include "engine/render/art.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/parallel.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include "engine/render/art_catalog.h"

namespace eng::art {

namespace {
void dropPaintedAhead();
}

void Catalog::add(std::string key, Vec2 worldSize, float pixelsPerUnit, std::function<void(Painter&)> paint) {
  dropPaintedAhead();  // a painter may be reading the catalogue, and a picture painted ahead may be stale
  // Even sizes keep the first mip level exact; the natural size is what the pixels cover, so a sprite at its
  // natural size under the reference camera is copied pixel for pixel.
  auto px = [pixelsPerUnit](float units) { return std::max(4, static_cast<int>(std::lround(units * pixelsPerUnit / 2)) * 2); };
  int w = px(worldSize.x), h = px(worldSize.y);
  Entry e{ArtInfo{w, h, Vec2(w / pixelsPerUnit, h / pixelsPerUnit), 0}, std::move(paint)};
  entries_[std::move(key)] = std::move(e);
}

void Catalog::addSliced(std::string key, int width, int height, int slice, std::function<void(Painter&)> paint) {
  dropPaintedAhead();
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

namespace {
// Pictures painted ahead, in batches (one per paintAhead call), found by key.
struct AheadArt {
  struct Batch {
    std::vector<std::string> keys;
    std::unique_ptr<Ahead<Image>> jobs;
    unsigned threads = 0;  // asked for
  };
  std::vector<Batch> batches;
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> where;  // key: batch, job
};
AheadArt& aheadArt() {
  static AheadArt a;
  return a;
}
void dropPaintedAhead() {
  AheadArt& a = aheadArt();
  a.where.clear();
  a.batches.clear();  // joins the painters first
}
}  // namespace

namespace {
unsigned painters() { return std::max(1u, coreCount() / 2); }
}  // namespace

void paintAhead(const std::vector<std::string>& keys, unsigned threads) {
  AheadArt& a = aheadArt();
  AheadArt::Batch b;
  for (const std::string& k : keys)
    if (catalog().has(k) && !a.where.count(k) &&
        std::find(b.keys.begin(), b.keys.end(), k) == b.keys.end())
      b.keys.push_back(k);
  if (b.keys.empty()) return;
  // The biggest pictures take longest: started first, they do not hold up the end.
  auto area = [](const std::string& k) {
    const ArtInfo& i = catalog().entries().at(k).info;
    return i.width * i.height;
  };
  std::stable_sort(b.keys.begin(), b.keys.end(), [&](const std::string& x, const std::string& y) { return area(x) > area(y); });
  for (std::size_t i = 0; i < b.keys.size(); ++i) a.where[b.keys[i]] = {a.batches.size(), i};
  auto names = std::make_shared<const std::vector<std::string>>(b.keys);
  // Half the cores: the other half open the window, make the sounds and draw the first frame meanwhile.
  b.threads = threads == 0 ? painters() : std::min(threads, painters());
  b.jobs = std::make_unique<Ahead<Image>>(names->size(), [names](std::size_t i) { return paint((*names)[i]); },
                                          b.threads);
  a.batches.push_back(std::move(b));
}

void hurryPaintedAhead() {
  for (AheadArt::Batch& b : aheadArt().batches)
    if (b.threads < painters()) {
      b.jobs->addWorkers(painters() - b.threads);
      b.threads = painters();
    }
}

Image takePainted(std::string_view key) {
  AheadArt& a = aheadArt();
  auto it = a.where.find(std::string(key));
  if (it == a.where.end()) return paint(key);
  auto [batch, job] = it->second;
  a.where.erase(it);
  std::optional<Image> img = a.batches[batch].jobs->take(job);
  return img ? std::move(*img) : paint(key);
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
