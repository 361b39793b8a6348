#include "content/sprites.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace content {

eng::SpriteRenderer& sprite(eng::World& w, eng::Entity& e, const char* key, int order, eng::Vec2 size) {
  auto& r = e.add<eng::SpriteRenderer>();
  r.sprite = w.assets().sprite(key);
  r.sortingOrder = order;
  r.size = size;
  return r;
}

eng::SpriteRenderer& additive(eng::SpriteRenderer& r) {
  r.material.setKind(eng::ShaderKind::Additive);
  return r;
}

}  // namespace content
