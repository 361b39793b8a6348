#pragma once
// The house style of the generated art, shared by every art file: lit bodies with dark rims, eyes, glows.
#include "engine/render/art_catalog.h"

namespace content::art {

using namespace eng;
using namespace eng::art;

// The game's outline colour and the quality colours 蓝 紫 橙 红, the same everywhere.
inline const Rgba kInk = rgb(0x1A1326);
inline const Rgba kQuality[4] = {rgb(0x3A8DFF), rgb(0xA24BFF), rgb(0xFF9A1F), rgb(0xFF3B3B)};
inline const char* const kQualityNames[4] = {"blue", "purple", "orange", "red"};

// Each art file adds its drawings to the catalogue.
void addCharacters(Catalog& c);  // art_characters.cpp
void addBosses(Catalog& c);      // art_bosses.cpp
void addEffects(Catalog& c);     // art_effects.cpp
void addIcons(Catalog& c);       // art_icons.cpp
void addItems(Catalog& c);       // art_items.cpp
void addInterface(Catalog& c);   // art_interface.cpp
void addFloors(Catalog& c);      // art_floors.cpp

// Pixels per world unit of most world art: what the 1080 x 1920 reference shows with a view 16 units tall
// (orthographic size 8), so the art is copied pixel for pixel there and at half size on a 540 x 960 window.
inline constexpr float kWorldPpu = 120.0f;

// A lit body part: dark rim outside, a gradient from a lighter top to a darker bottom, a sheen top-left.
inline void body(Painter& p, const Shape& s, Rgba base, float rim = 0.05f, float shine = 0.4f) {
  float top = std::min(s.bounds.hi.y, 1.0f), bottom = std::max(s.bounds.lo.y, -1.0f);
  p.outlined(s, linear({0, top}, tint(base, 0.25f), {0, bottom}, shade(base, 0.6f)), kInk, rim);
  if (shine > 0) {
    Vec2 c{s.bounds.lo.x * 0.45f + s.bounds.hi.x * 0.55f - (s.bounds.hi.x - s.bounds.lo.x) * 0.18f,
           top - (top - bottom) * 0.28f};
    float r = std::max(s.bounds.hi.x - s.bounds.lo.x, top - bottom) * 0.32f;
    p.sheen(s, c, r, shine);
  }
}

// The same without the rim: an inner part sitting on a body that already has one.
inline void part(Painter& p, const Shape& s, Rgba base) {
  float top = std::min(s.bounds.hi.y, 1.0f), bottom = std::max(s.bounds.lo.y, -1.0f);
  p.fill(s, linear({0, top}, tint(base, 0.2f), {0, bottom}, shade(base, 0.7f)));
}

// An eye looking along `look` (a unit-ish vector): white, dark pupil, a glint.
inline void eye(Painter& p, Vec2 c, float r, Vec2 look = {1, 0}, Rgba pupil = kInk) {
  p.fill(circle(c, r + 0.02f), kInk);
  p.fill(circle(c, r), rgb(0xFFFFFF));
  Vec2 pc = c + look * (r * 0.35f);
  p.fill(circle(pc, r * 0.58f), pupil);
  p.fill(circle(pc + Vec2(-r * 0.25f, r * 0.3f), r * 0.2f), rgb(0xFFFFFF));
}

// A glowing eye or ember: a soft halo and a hot core.
inline void ember(Painter& p, Vec2 c, float r, Rgba color) {
  p.fillSoft(circle(c, r * 1.6f), radial(c, r * 2.0f, alpha(color, 0.8f), alpha(color, 0.0f)), r);
  p.fill(circle(c, r), radial(c, r, tint(color, 0.8f), color));
}

// A soft round light: white-hot centre fading through the colour to nothing.
inline void glowBall(Painter& p, Vec2 c, float r, Rgba color, float core = 0.35f) {
  p.fillSoft(circle(c, r), [=](Vec2 q) {
    float t = std::clamp(glm::length(q - c) / r, 0.0f, 1.0f);
    Rgba inner = mix(rgb(0xFFFFFF), color, std::clamp(t / core, 0.0f, 1.0f));
    return alpha(inner, (1.0f - t) * (1.0f - t));
  }, r * 0.3f);
}

}  // namespace content::art
