/*
 * Turns sprites, lines and text into calls on the render context, each draw first settling size,
 * flips, end points or colours from the component's fields and its entity's transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/art.h"
#include "engine/scene/entity.h"
#include "engine/scene/transform.h"

namespace eng {

Vec2 SpriteRenderer::drawSize() const {
  // One non-zero side is enough: (2, 0) is used as it stands.
  if (size.x != 0.0f || size.y != 0.0f) return size;
  return art::naturalSize(sprite);
}

void SpriteRenderer::draw(RenderContext& ctx) {
  if (!sprite) return;
  Mat4 model = transform().localToWorld();
  if (flipX) model[0] = -model[0];
  if (flipY) model[1] = -model[1];
  if (tile.x > 0.0f && tile.y > 0.0f)
    ctx.drawTiled(sprite, model, drawSize(), tile, color, material);
  else
    ctx.drawSprite(sprite, model, drawSize(), color, material);
}

Vec3 LineRenderer::worldPosition(int index) const {
  // Only the lowest bit of index counts: 2 reads end 0, and 3 reads end 1.
  Vec3 p = positions[index & 1];
  return useWorldSpace ? p : transform().transformPoint(p);
}

void LineRenderer::draw(RenderContext& ctx) {
  Vec3 a = worldPosition(0), b = worldPosition(1);
  if (sprite)
    ctx.drawTexturedLine(sprite, a, b, width, color, material);
  else
    ctx.drawLine(a, b, width, color, material);
}

void TextRenderer::draw(RenderContext& ctx) {
  if (text.empty()) return;
  // A copy, so the fade is not applied to style again on each draw.
  WorldTextStyle s = style;
  s.color = Color{style.color.r * color.r, style.color.g * color.g, style.color.b * color.b, style.color.a * color.a};
  s.outlineColor.a *= color.a;  // fading the label fades its rim too
  ctx.drawText(text, transform().localToWorld(), s);
}

}  // namespace eng
