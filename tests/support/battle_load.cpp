/*
 * Loads a running battle with a repeatable crowd and full weapons. Monster positions depend only
 * on their index, and the top-up counts tagged entities before spawning the difference. Weapon
 * levels and upgrade marks are written to the run-state record, so a scene with the "skill" entity
 * must be loaded first.
 */
#include "support/battle_load.h"

#include <cmath>

#include "content/battle/tuning.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skilll.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"

namespace test {

void addMonsters(eng::World& w, int count) {
  const char* kinds[] = {content::tuning::slime.path, content::tuning::bat.path, content::tuning::skeleton.path};
  for (int i = 0; i < count; ++i) {
    // Each monster turns about 137 degrees further, so neighbours spread out; i = 14 gives radius
    // 5 and a skeleton.
    float angle = float(i) * 2.399f, r = 3.0f + float(i % 12);
    w.instantiate(w.assets().templates().get(kinds[i % 3]),
                  eng::Vec3(std::cos(angle) * r, std::sin(angle) * r * 0.6f, 0), eng::identityQuat());
  }
}

void topUpMonsters(eng::World& w, int count, std::vector<eng::Entity*>& scratch) {
  w.findWithTag(game::names::kMonsterTag, scratch);
  int alive = int(scratch.size());
  if (alive < count) addMonsters(w, count - alive);
}

void allWeaponsAtSix(eng::World& w) {
  auto* md = w.assets().load<game::MyData>(game::records::kRunState);
  for (int i = 0; i < 7; ++i) md->cccc[i].lv = 6;
  // Must follow the level writes, which the rebuild depends on.
  w.find("skill")->get<game::skilll>()->ffaa();
}

void everyUpgradeMaxed(eng::World& w) {
  for (auto& e : w.assets().load<game::MyData>(game::records::kRunState)->cccc) e.lvup = true;
}

}  // namespace test
