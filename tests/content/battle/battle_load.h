#pragma once
// Stage 1 under a known load, for the battle benchmarks and the steady-frame tests: a crowd of the three
// melee kinds, and every weapon at its bonus tier as the test panel sets them.
#include <cmath>
#include <vector>

#include "content/battle/tuning.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skilll.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"

namespace test {

// Adds count monsters on a spiral around the arena's centre, the kinds taken in turn.
// topUpMonsters brings the live crowd back up to count; `scratch` is reused so that it allocates nothing
// itself. allWeaponsAtSix puts every weapon at level 6 and rebuilds the loadout; everyUpgradeMaxed marks
// every upgrade as maxed, so a full experience bar starts over without offering cards.
inline void addMonsters(eng::World& w, int count) {
  const char* kinds[] = {content::tuning::slime.path, content::tuning::bat.path, content::tuning::skeleton.path};
  for (int i = 0; i < count; ++i) {
    float angle = float(i) * 2.399f, r = 3.0f + float(i % 12);
    w.instantiate(w.assets().templates().get(kinds[i % 3]),
                  eng::Vec3(std::cos(angle) * r, std::sin(angle) * r * 0.6f, 0), eng::identityQuat());
  }
}

inline void topUpMonsters(eng::World& w, int count, std::vector<eng::Entity*>& scratch) {
  w.findWithTag(game::names::kMonsterTag, scratch);
  int alive = int(scratch.size());
  if (alive < count) addMonsters(w, count - alive);
}

inline void allWeaponsAtSix(eng::World& w) {
  auto* md = w.assets().load<game::MyData>(game::records::kRunState);
  for (int i = 0; i < 7; ++i) md->cccc[i].lv = 6;
  w.find("skill")->get<game::skilll>()->ffaa();
}

inline void everyUpgradeMaxed(eng::World& w) {
  for (auto& e : w.assets().load<game::MyData>(game::records::kRunState)->cccc) e.lvup = true;
}

}  // namespace test
