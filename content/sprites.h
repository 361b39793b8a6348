#pragma once
// Putting the game's art on an entity, for every builder.
#include <memory>

#include "engine/core/math.h"

namespace eng {
class Animator;
class AnimationClip;
class Entity;
struct SpriteRenderer;
class World;
}  // namespace eng

namespace content {

// A sprite renderer on `e` that draws the art under `key` at sorting order `order`; a zero size keeps the
// art's own size.
eng::SpriteRenderer& sprite(eng::World& w, eng::Entity& e, const char* key, int order, eng::Vec2 size = eng::Vec2(0.0f));
// Makes a renderer add its light to what lies under it (glows, rings).
eng::SpriteRenderer& additive(eng::SpriteRenderer& r);
// An animator on `e` whose one state plays `clip` (named as the clip).
eng::Animator& play(eng::Entity& e, std::shared_ptr<eng::AnimationClip> clip);

}  // namespace content
