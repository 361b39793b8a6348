#pragma once
// The generated art: every sprite key names a drawing made by code and registered with the art catalogue
// (art_catalog.h). The backend paints each key once, at start-up or on first use, and keeps it as a texture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/art_painter.h"

namespace eng {
struct Sprite;
}

namespace eng::art {

struct ArtInfo {
  int width = 0, height = 0;  // pixels of the painted image
  Vec2 worldSize{1.0f};       // natural size in world units (SpriteRenderer with size zero)
  int slice = 0;              // nine-slice border in image pixels; 0 when the art is not made for slicing
};

// Null when no art has that key.
const ArtInfo* find(std::string_view key);
// The painted image; an empty one (w = 0) for an unknown key.
Image paint(std::string_view key);
// Starts painting keys on background threads (`threads` of them; 0: half the cores), so that takePainted()
// finds them ready (start-up calls it before opening the window). Adding art to the catalogue drops what
// was painted ahead.
void paintAhead(const std::vector<std::string>& keys, unsigned threads = 0);
// Every batch painted ahead on fewer threads than half the cores gets that many, for what it has not started.
void hurryPaintedAhead();
// The picture of key, the same as paint(key): the one painted ahead when there is one (waiting for it while
// it is being painted), else painted now. A picture painted ahead is handed out once.
Image takePainted(std::string_view key);
// The "missing" mark drawn for an unknown key: magenta and black, impossible to overlook.
Image paintMissing(int size);
// The soft dark corners of the screen effect, a canvas-shaped image.
Image paintVignette(int width, int height);
// A white rounded square for rounded panels: a quarter circle of radius size/2 in each corner. `soft` blurs
// the edge over that many pixels (drop shadows).
Image paintRoundedSquare(int size, float soft);
// Every key, sorted.
std::vector<std::string> keys();

// The natural size of a sprite in world units; (1, 1) for null or unknown.
Vec2 naturalSize(const Sprite* sprite);

}  // namespace eng::art
