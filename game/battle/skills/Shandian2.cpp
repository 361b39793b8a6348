/*
 * Unlike a beam that keeps its target, this one runs ssccz() every frame, so both ends follow the
 * registry's latest ranking. update() then redraws from the chosen source and removes the object
 * when the resulting length is unusable.
 */
#include "game/battle/skills/Shandian2.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void Shandian2::ssccz() {
  auto* reg = findRegistry(world(), keptRegistry_);
  if (!reg || reg->s.empty()) return;
  s = reg->s;
  aaa = kthNearest(s, num);
  tr = aaa;
  // With start_ 1 and num 2 the beam runs from the nearest monster to the second nearest; a
  // negative start_ gives null here.
  aaa1 = kthNearest(s, start_);
  if (tr && aaa1) beam(transform(), aaa1->transform().position(), tr->transform().position());
}

void Shandian2::start() {
  ssccz();
  eng::Entity* h = hero(world(), keptHero_);
  if (!tr || !h || glm::distance(tr->transform().position(), h->transform().position()) > kBeamReach)
    world().destroy(entity());
  transform().setPosition(eng::Vec3(0.0f));
  transform().setLocalScale(eng::Vec3(0.0f));
}

void Shandian2::update() {
  ssccz();
  eng::Entity* source = start_ < 0 ? hero(world(), keptHero_) : aaa1.get();
  if (source) {
    transform().setPosition(source->transform().position() + eng::Vec3(0, kBeamLift, 0));
    if (tr) beam(transform(), source->transform().position(), tr->transform().position());
  }
  // beam() stores the length in the z scale; the zero left by start() remains if no beam was
  // drawn.
  float length = transform().localScale().z;
  if (length > kBeamReach || length <= 0) world().destroy(entity());
}

}  // namespace game
