/*
 * start() picks a target from the registry's current list through ssccz() and removes the object
 * if that target is missing or too far. After that update() redraws the beam each frame between
 * the source and the same target, without choosing again.
 */
#include "game/battle/skills/Shandian1.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "game/battle/spawning/guai_arr.h"
#include "game/battle/paths.h"
#include "game/battle/skills/skill_common.h"

namespace game {

using namespace skill;

void Shandian1::ssccz() {
  auto* reg = findRegistry(world(), keptRegistry_);
  if (!reg || reg->s.empty()) return;
  // This works on a copy, so later re-rankings in the registry do not change this beam's choice.
  s = reg->s;
  aaa = kthNearest(s, num);
  tr = aaa;
  eng::Entity* h = hero(world(), keptHero_);
  if (start_ < 0 && h) transform().setPosition(h->transform().position() + eng::Vec3(0, kBeamLift, 0));
  if (!tr) {
    world().destroy(entity());
    return;
  }
  if (h) beam(transform(), h->transform().position(), tr->transform().position());
}

void Shandian1::start() {
  transform().setPosition(eng::Vec3(0.0f));
  // Zeroed before ssccz(), because beam() then writes the real place and length over it.
  transform().setLocalScale(eng::Vec3(0.0f));
  ssccz();
  eng::Entity* h = hero(world(), keptHero_);
  // No target, or one out of reach: this beam does not strike.
  if (!tr || !h || glm::distance(tr->transform().position(), h->transform().position()) > kBeamReach)
    world().destroy(entity());
}

void Shandian1::update() {
  if (start_ < 0) play = hero(world(), keptHero_);
  if (play) transform().setPosition(play->transform().position() + eng::Vec3(0, kBeamLift, 0));
  if (!tr || !play) {
    world().destroy(entity());
    return;
  }
  beam(transform(), play->transform().position(), tr->transform().position());
}

}  // namespace game
