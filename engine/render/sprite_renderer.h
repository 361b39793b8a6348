#pragma once
#include <string>

#include "engine/render/renderer.h"

namespace eng {

// A sprite at its entity's transform. A negative x (or y) scale of the transform flips it. The material's
// shader kind picks how it draws: Cull shows the left "_cull" fraction (bars), Int blends toward white by
// "_int" (hit flash), Additive adds light.
struct SpriteRenderer : RendererOf<SpriteRenderer> {
  SpriteRef sprite = nullptr;
  // World units; zero takes the sprite's natural size from the generated art (art_catalog.h).
  Vec2 size{0.0f};
  bool flipX = false;
  bool flipY = false;
  // Non-zero: the sprite repeats every `tile` world units over `size` instead of stretching (floors, walls).
  Vec2 tile{0.0f};

  // The size it draws at.
  Vec2 drawSize() const;
  void draw(RenderContext& ctx) override;
};

// A straight band between two points, in world space or in its entity's local space. With a sprite, the
// sprite is stretched along the band (beams); without, a plain colour.
struct LineRenderer : RendererOf<LineRenderer> {
  Vec3 positions[2] = {Vec3(0.0f), Vec3(0.0f)};
  float width = 0.1f;
  bool useWorldSpace = true;
  SpriteRef sprite = nullptr;

  void setPosition(int index, Vec3 p) { positions[index & 1] = p; }
  Vec3 getPosition(int index) const { return positions[index & 1]; }
  // The two ends in world space.
  Vec3 worldPosition(int index) const;
  void draw(RenderContext& ctx) override;
};

// A line of text in the world (damage numbers, name tags), centred on its entity.
struct TextRenderer : RendererOf<TextRenderer> {
  std::string text;
  WorldTextStyle style;

  void draw(RenderContext& ctx) override;
};

}  // namespace eng
