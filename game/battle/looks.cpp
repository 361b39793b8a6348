#include "game/battle/looks.h"

#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/entity.h"

namespace game {

void setMaterialFloat(eng::Entity* e, std::string_view property, float value) {
  if (!e) return;
  for (auto& c : e->components())
    if (auto* r = dynamic_cast<eng::Renderer*>(c.get())) r->material.setFloat(property, value);
}

void setAnimatorBool(eng::Entity* e, std::string_view parameter, bool value) {
  if (!e) return;
  if (auto* a = e->get<eng::Animator>()) a->setBool(parameter, value);
}

}  // namespace game
