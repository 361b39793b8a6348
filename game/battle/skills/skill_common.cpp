/*
 * Stateless helpers for the skill components: lookups of the run state and hero, aiming, beam
 * stretching and picking from the ranked monster list.
 */
#include "game/battle/skills/skill_common.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/paths.h"
#include "game/data/MyData.h"

namespace game {

int cooldownLevel(const MyData* md) {
  // The size check also gives level 0 when the list is too short to hold the entry.
  return md && int(md->cccc.size()) > MyData::冷却 ? md->cccc[MyData::冷却].lv : 0;
}

namespace skill {

MyData* runState(eng::World& w) { return w.assets().load<MyData>(records::kRunState); }

eng::Entity* hero(eng::World& w) { return w.find(names::kHero); }
eng::Entity* hero(eng::World& w, eng::KeptFind& kept) { return kept.get(w, names::kHero); }

void faceRight(eng::Transform& t, eng::Vec3 target) {
  eng::Vec3 d = target - t.position();
  // Only x and y count: a target straight above gives 90 degrees.
  float degrees = std::atan2(d.y, d.x) * 57.29578f;
  t.setRotation(glm::angleAxis(degrees * eng::kDeg2Rad, eng::Vec3(0, 0, 1)));
}

void beam(eng::Transform& t, eng::Vec3 source, eng::Vec3 target) {
  t.setPosition(source + eng::Vec3(0, kBeamLift, 0));
  t.lookAt(target, eng::Vec3(1, 0, 0));
  // The length is measured from the unlifted source, so it equals the ground distance that the
  // reach checks compare.
  t.setLocalScale(eng::Vec3(1, 1, glm::distance(source, target)));
}

eng::Entity* kthNearest(const std::vector<eng::Ref<eng::Entity>>& s, int k) {
  int n = int(s.size());
  if (k < 1 || k > n) return nullptr;
  // The list runs farthest first: with five entries, k 1 reads index 4 and k 5 reads index 0.
  return s[n - k].get();
}

}  // namespace skill
}  // namespace game
