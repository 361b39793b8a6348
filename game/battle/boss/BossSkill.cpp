/*
 * Turns named animation events into boss actions: message() maps the name to a method, and the
 * methods that spawn shots or begin a dash first ask whether the boss is down. s05 stores the
 * hero's position in ss and s06 aims from that same stored point, so s05 has to run first for s06
 * to follow the hero's place. s04 and s04_end bracket the dash, and the two skillend calls let the
 * boss draw its next action.
 */
#include "game/battle/boss/BossSkill.h"

#include "engine/scene/world.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss_common.h"
#include "game/battle/paths.h"

namespace game {

bool BossSkill::bossDown() const { return bossing::down(boss.get()); }

void BossSkill::s01() {
  if (pos && !bossDown()) world().instantiate(skill01, pos->transform().position(), pos->transform().rotation());
}

void BossSkill::s02() {
  if (bossDown()) return;
  auto& w = world();
  if (!s02isplay) {
    w.instantiate(skill02);
    return;
  }
  eng::Entity* hero = w.find(names::kHero);
  if (!hero || !pos) return;  // nothing to aim at, or nothing to take the turn from
  for (int i = 0; i < 3; ++i) {
    // The integer range leaves out its upper bound, so each offset is a whole number from -3 to 2.
    int a = w.random().range(-3, 3);
    int b = w.random().range(-3, 3);
    w.instantiate(skill02, hero->transform().position() + eng::Vec3(float(a), float(b), 0), pos->transform().rotation());
  }
}

void BossSkill::s03() {
  if (pos && !bossDown()) world().instantiate(skill03, pos->transform().position(), pos->transform().rotation());
}

void BossSkill::s04(float a) {
  if (bossDown()) return;
  if (pos) world().instantiate(skill04, *pos);
  if (auto* b = boss ? boss->get<boss1>() : nullptr) {
    b->cf = true;
    b->speed = a;
  }
}

// Has no down check, so a clip that plays out after the boss has fallen still clears the dash
// flag.
void BossSkill::s04_end(float a) {
  if (auto* b = boss ? boss->get<boss1>() : nullptr) {
    b->cf = false;
    b->speed = a;
  }
}

void BossSkill::s05(float a) {
  if (bossDown()) return;
  if (eng::Entity* hero = world().find(names::kHero)) ss = hero->transform().position();
  shotAwayFromKept(a);
}

void BossSkill::s06(float a) {
  if (!bossDown()) shotAwayFromKept(a);
}

// The shot appears `a` units from the emission point, on the side facing away from ss. With the
// point at (4, 0, 0), ss at (1, 0, 0) and a = 2, it appears at (6, 0, 0).
void BossSkill::shotAwayFromKept(float a) {
  if (!pos) return;
  eng::Vec3 at = pos->transform().position();
  eng::Vec3 u = eng::normalizedOrZero(at - ss);
  world().instantiate(skill01, at + u * a, pos->transform().rotation());
}

// The brute's chase has no timer of its own, so setting this flag is what lets it draw a new
// action.
void BossSkill::skillend() {
  if (auto* b = boss ? boss->get<game::boss>() : nullptr) b->skill = true;
}

void BossSkill::skillend1() {
  if (auto* b = boss ? boss->get<boss1>() : nullptr) b->skill = true;
}

bool BossSkill::message(std::string_view name, float arg) {
  if (name == "s01") s01();
  else if (name == "s02") s02();
  else if (name == "s03") s03();
  else if (name == "s04") s04(arg);
  else if (name == "s04_end") s04_end(arg);
  else if (name == "s05") s05(arg);
  else if (name == "s06") s06(arg);
  else if (name == "skillend") skillend();
  else if (name == "skillend1") skillend1();
  else return false;
  return true;
}

}  // namespace game
