#pragma once
#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace eng {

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
};

}  // namespace eng
