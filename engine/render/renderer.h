#pragma once
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace eng {

// World-space text (damage numbers, labels over the arena). Lengths in world units.
struct WorldTextStyle {
  float size = 0.5f;  // line height
  Color color;
  float outline = 0.04f;  // dark rim; 0 = none
  Color outlineColor = Color::hex(0x000000, 0.9f);
  int align = 0;  // -1 left of the origin, 0 centred on it, 1 right of it
};

// What a renderer component may draw with, in world units through the world camera. The SDL backend and its
// null twin implement it; renderers never touch SDL themselves.
class RenderContext {
 public:
  virtual ~RenderContext() = default;
  // A sprite of `size` world units centred on the origin of `model` (position, rotation, scale; a negative x
  // scale flips it), tinted by color, through the material's shader.
  virtual void drawSprite(SpriteRef sprite, const Mat4& model, Vec2 size, Color color, const Material& material) = 0;
  // A straight band of `width` world units from a to b.
  virtual void drawLine(Vec3 a, Vec3 b, float width, Color color, const Material& material) = 0;
  // The same band with a sprite stretched along it (beams, lightning): the sprite's x runs from a to b.
  virtual void drawTexturedLine(SpriteRef sprite, Vec3 a, Vec3 b, float width, Color color,
                                const Material& material) = 0;
  // The sprite repeated every `tile` world units over a `size` area centred on the origin of `model`
  // (floors, walls); the last row and column are cut to the area.
  virtual void drawTiled(SpriteRef sprite, const Mat4& model, Vec2 size, Vec2 tile, Color color,
                         const Material& material) = 0;
  // One line of UTF-8 text at the origin of `model`, centred vertically on it.
  virtual void drawText(std::string_view utf8, const Mat4& model, const WorldTextStyle& style) = 0;
};

// Base of everything the world camera draws. Drawn by sortingOrder, then by creation order.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  Color color;  // tint; animations and effects fade it
  Material material;
  bool visible = true;  // a hidden renderer keeps its state but draws nothing

  virtual void draw(RenderContext& ctx) = 0;
};

template <class T>
struct RendererOf : Renderer {
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  void resetFrom(const Component& s) override { detail::resetAs(static_cast<T&>(*this), s); }
  std::uint8_t declaredHooks() const override { return detail::hooksOf<T>(*this); }
};

}  // namespace eng
