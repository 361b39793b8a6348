/*
 * Answers from the held entity while owner, activity and name still match; a miss is searched
 * again every call.
 */
#include "engine/scene/kept_find.h"

#include "engine/scene/world.h"

namespace eng {

Entity* KeptFind::get(World& world, std::string_view name) {
  Entity* e = ref_.get();
  if (e && &e->owner() == static_cast<EntityOwner*>(&world) && e->activeInHierarchy() && e->name() == name) return e;
  e = world.find(name);
  ref_ = e;
  return e;
}

}  // namespace eng
