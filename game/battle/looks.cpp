/*
 * Carries values from the game's rules to an entity's visual components. The material functions
 * walk the whole component list, so setting a float reaches several renderers on one entity, while
 * the other setters ask for a component by type. Nothing is cached here, so each call searches the
 * entity again.
 */
#include "game/battle/looks.h"

#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/ui/graphics.h"

namespace game {

void setMaterialFloat(eng::Entity* e, std::string_view property, float value) {
  if (!e) return;
  for (auto& c : e->components()) {
    if (auto* r = eng::componentCast<eng::Renderer>(c.get())) r->material.setFloat(property, value);
    if (auto* i = eng::componentCast<eng::ui::Image>(c.get())) i->material.setFloat(property, value);
  }
}

float getMaterialFloat(const eng::Entity* e, std::string_view property, float fallback) {
  if (!e) return fallback;
  for (auto& c : e->components()) {
    // The list's order decides: the first renderer or image answers, even if a later one holds a
    // different value.
    if (auto* r = eng::componentCast<eng::Renderer>(c.get())) return r->material.getFloat(property, fallback);
    if (auto* i = eng::componentCast<eng::ui::Image>(c.get())) return i->material.getFloat(property, fallback);
  }
  return fallback;
}

void setShownSprite(eng::Entity* e, const eng::Sprite* sprite) {
  if (!e) return;
  if (auto* i = e->get<eng::ui::Image>()) i->sprite = sprite;
  if (auto* r = e->get<eng::SpriteRenderer>()) r->sprite = sprite;
}

void setShownColor(eng::Entity* e, eng::Color color) {
  if (!e) return;
  if (auto* g = e->get<eng::ui::Graphic>()) g->color = color;
  if (auto* r = e->get<eng::Renderer>()) r->color = color;
}

void setAnimatorBool(eng::Entity* e, std::string_view parameter, bool value) {
  if (!e) return;
  if (auto* a = e->get<eng::Animator>()) a->setBool(parameter, value);
}

}  // namespace game
