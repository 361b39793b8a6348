#include "content/battle/battle_content.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace content::layers {
namespace {

// Which layers touch: monsters shove each other and bump the walls and the hero; enemy shots only find the
// hero; skills find monsters (their particles are matched by mask, not by this table).
void define(eng::PhysicsWorld& p) {
  int hero = p.addLayer("Hero"), monster = p.addLayer("Monster"), wall = p.addLayer("Wall"),
      shot = p.addLayer("EnemyShot"), skill = p.addLayer("Skill");
  const int all[] = {0, hero, monster, wall, shot, skill};
  for (int a : all)
    for (int b : all) p.setLayerCollision(a, b, false);
  p.setLayerCollision(monster, monster, true);
  p.setLayerCollision(monster, wall, true);
  p.setLayerCollision(monster, hero, true);
  p.setLayerCollision(shot, hero, true);
  p.setLayerCollision(skill, monster, true);
}

int layerOf(eng::World& w, const char* name) {
  auto& p = eng::PhysicsWorld::of(w);
  if (p.layer("Hero") < 0) define(p);
  return p.layer(name);
}

}  // namespace

int hero(eng::World& w) { return layerOf(w, "Hero"); }
int monster(eng::World& w) { return layerOf(w, "Monster"); }
int wall(eng::World& w) { return layerOf(w, "Wall"); }
int enemyShot(eng::World& w) { return layerOf(w, "EnemyShot"); }
int skill(eng::World& w) { return layerOf(w, "Skill"); }

}  // namespace content::layers
