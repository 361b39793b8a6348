/*
 * Each helper adds one component to an entity or adjusts one, and returns it, so calls can nest,
 * as in additive(sprite(...)), and builders can go on setting fields.
 */
#include "content/sprites.h"

#include <string>

#include "engine/anim/animator.h"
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

eng::Animator& play(eng::Entity& e, std::shared_ptr<eng::AnimationClip> clip) {
  auto c = std::make_shared<eng::AnimatorController>();
  // Copied before the call below moves the clip away; arguments may be evaluated in either order,
  // so reading the name there could meet an emptied pointer. The clip must not be null.
  std::string name = clip->name();
  c->addState(name, std::move(clip));
  auto& a = e.add<eng::Animator>();
  a.controller = c;
  return a;
}

}  // namespace content
