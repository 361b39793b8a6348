/*
 * Routes each way of saving into the pointer form of saveThrough(), whose checks let a null entity
 * or one without a save component pass without effect.
 */
#include "game/meta/save_path.h"

#include "engine/scene/world.h"
#include "game/data/save.h"

namespace game {

void saveThrough(eng::Entity* e) {
  if (!e) return;
  if (auto* s = e->get<save>()) s->savegame();
}

void saveThrough(const eng::Ref<eng::Entity>& e) { saveThrough(e.get()); }

void saveByName(eng::World& world) { saveThrough(world.find("save")); }

void setActiveIf(const eng::Ref<eng::Entity>& e, bool on) {
  if (e) e->setActive(on);
}

}  // namespace game
