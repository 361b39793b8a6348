#pragma once
#include <string_view>

#include "engine/scene/ref.h"

namespace eng {

class Entity;
class World;

// World::find(name), kept between frames: the entity found is held in a Ref and given again for as long as
// it is there, active and still so named; only then is it looked up again. Meant for names one entity has
// at a time (the hero, the registry, the canvas), which components would otherwise look up every frame.
// Copies keep nothing: a copy made from a template, or of a live component, finds its own.
class KeptFind {
 public:
  KeptFind() = default;
  KeptFind(const KeptFind&) {}
  KeptFind& operator=(const KeptFind&) {
    ref_.reset();
    return *this;
  }

  Entity* get(World& world, std::string_view name);

 private:
  Ref<Entity> ref_;
};

}  // namespace eng
