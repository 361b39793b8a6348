#include "content/battle/stage/stage_spawning.h"

#include <cmath>

#include "content/battle/battle_content.h"
#include "content/battle/boss/boss_content.h"
#include "content/battle/hazards/hazard_content.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "content/battle/tuning.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/boss/AddBossLife.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/hazards/guai_butt.h"
#include "game/battle/hazards/guai_pendu.h"
#include "game/battle/hazards/Hudun.h"
#include "game/battle/hazards/guangqiuguai.h"
#include "game/battle/hero/hit.h"
#include "game/battle/paths.h"
#include "game/battle/monsters/guai.h"
#include "game/battle/spawning/inst.h"

namespace content {
namespace {

constexpr float kMinuteSeconds = 61;
// On a corridor monsters appear one unit inside its walls, as the wide arena's rows do, and never nearer the
// hero than kCorridorKeepAway: the spot on the opposite wall or row is then always farther than that.
constexpr float kCorridorInset = 1, kCorridorKeepAway = 3;
static_assert(kCorridorKeepAway <= tuning::corridor.halfWidth - kCorridorInset);

// The order matters: addStageSpawners pairs these by index with its interval and delay arrays, and
// its loop count must match too.
const char* const kBaseMonsters[] = {tuning::slime.path, tuning::bat.path, tuning::skeleton.path, tuning::caster.path};

// Does nothing when the root has no C, so strengthen can try every type without knowing which one
// was built.
template <class C>
void scaleLife(eng::Entity& root, float f) {
  if (auto* c = root.get<C>()) c->life *= f;
}

// A contact damage times f, rounded, at least 1.
void scaleDamage(game::hitn& h, float f) { h.h = std::max(1, int(std::lround(float(h.h) * f))); }

// Every contact damage in the tree times `bite`.
void sharpen(eng::Entity& root, float bite) {
  for (auto* h : root.getAllInChildren<game::hitn>(true)) scaleDamage(*h, bite);
}

template <class C>
void quicken(eng::Entity& root, float f) {
  if (auto* c = root.get<C>()) c->speed *= f;
}

// Tougher life and harder touches; what a monster's attacks make stays as it is. A boss's heal grows with
// its life, so it mends the same share of it.
void strengthen(eng::Entity& root, float life, float bite) {
  scaleLife<game::guai>(root, life);
  scaleLife<game::guai_YuanCHeng>(root, life);
  scaleLife<game::boss>(root, life);
  scaleLife<game::boss1>(root, life);
  scaleLife<game::boss2>(root, life);
  for (auto* heal : root.getAllInChildren<game::AddBossLife>(true)) {
    heal->add *= life;
    heal->cap *= life;
  }
  sharpen(root, bite);
}

// A reference to a template, moved to the stage's copy of it where the stage has one.
void aimAtStage(eng::TemplateStore& tp, eng::Ref<eng::Entity>& made, int stage) {
  std::string_view base = tp.pathOf(made.get());
  if (base.empty()) return;
  std::string path = stageTemplate(stage, base);
  if (tp.has(path)) made = tp.ref(path);
}

// The stage's boss makes the stage's copies of its attacks.
void aimAttacksAtStage(eng::World& w, eng::Entity& root, int stage) {
  auto& tp = w.assets().templates();
  for (auto* skills : root.getAllInChildren<game::BossSkill>(true))
    for (auto* attack : {&skills->skill01, &skills->skill02, &skills->skill03, &skills->skill04}) aimAtStage(tp, *attack, stage);
}

// A stage's monster, tougher, sharper and at the stage's walk, firing the stage's own copies of its shots.
void dressMonster(eng::World& w, eng::Entity& root, const StageRow& row, float life, float bite) {
  strengthen(root, life, bite);
  quicken<game::guai>(root, row.speed);
  quicken<game::guai_YuanCHeng>(root, row.speed);
  auto& tp = w.assets().templates();
  for (auto* c : root.getAllInChildren<game::guai_butt>(true)) aimAtStage(tp, c->a, row.number);
  for (auto* c : root.getAllInChildren<game::guai_pendu>(true)) aimAtStage(tp, c->a, row.number);
  for (auto* c : root.getAllInChildren<game::Hudun>(true)) aimAtStage(tp, c->a, row.number);
  for (auto* c : root.getAllInChildren<game::guangqiuguai>(true)) aimAtStage(tp, c->obj, row.number);
}

eng::Entity& addSpawner(eng::World& w, const StageRow& row, const std::string& name, const std::string& path,
                        float interval, eng::Entity& clock, eng::Entity* parent = nullptr) {
  auto& e = w.create(name, parent);
  auto& s = e.add<game::inst>();
  s.g = w.assets().templates().ref(path);
  s.ass = clock;
  s.times = interval;
  if (row.narrow) {
    s.edgeX = tuning::corridor.halfWidth - kCorridorInset;
    s.edgeY = tuning::corridor.halfHeight - kCorridorInset;
    s.keepAway = kCorridorKeepAway;
  }
  return e;
}

}  // namespace

std::string stageTemplate(int n, std::string_view base) {
  return "stage/" + std::to_string(n) + "/" + std::string(base);
}

std::string hordeTemplate(int n, std::string_view base) {
  return "stage/" + std::to_string(n) + "/horde/" + std::string(base);
}

void registerStageTemplates(eng::World& world, const StageRow& row) {
  auto& tp = world.assets().templates();
  // What the monsters fire, with the bite of who fires it: the caster's bolt the crowd's, the hazard
  // monsters' shots the threats'. Made first: the monsters' copies aim at them.
  tp.add(stageTemplate(row.number, paths::kCasterBolt), [&world, &row](eng::Entity& e) {
    if (buildMonsterShot(world, e, paths::kCasterBolt)) sharpen(e, row.bite);
  });
  for (const char* base : hazard_paths::kShots)
    tp.add(stageTemplate(row.number, base), [&world, &row, base](eng::Entity& e) {
      if (buildHazardShot(world, e, base)) sharpen(e, row.threatBite);
    });
  // A base monster bites by the stage's bite, a threat (a hazard monster or a hazard) by its own.
  auto add = [&](const char* base, bool isBoss, bool isThreat = false) {
    std::string path = stageTemplate(row.number, base);
    tp.add(path, [&world, &row, base, isBoss, isThreat](eng::Entity& e) {
      if (isBoss) {
        if (!buildBoss(world, e, base)) return;
        strengthen(e, row.bossLife, row.bossBite);
        if (auto* touch = e.get<game::hitn>()) scaleDamage(*touch, row.bossTouch);
        aimAttacksAtStage(world, e, row.number);
        return;
      }
      // The whirlwind and the vent are no monsters, but they bite as hard as the stage's other threats; the
      // vent through the stage's own copy of its sparks.
      if (buildMonster(world, e, base) || buildHazardMonster(world, e, base) ||
          buildHazard(world, e, base, stageTemplate(row.number, hazard_paths::kVentSpark))) {
        dressMonster(world, e, row, row.strength, isThreat ? row.threatBite : row.bite);
      } else {
        world.log().error("ASSET: stage " + std::to_string(row.number) + " has no builder for \"" + base + "\"");
      }
    });
  };
  for (const char* base : kBaseMonsters) add(base, false);
  for (const auto& h : row.hazards) {
    if (!h.path) continue;
    add(h.path, false, true);
    if (std::string_view(h.path) == tuning::kVent) add(hazard_paths::kVentSpark, false, true);
  }
  add(row.boss, true);
  // The horde's own copies: the stage's monsters grown tougher and sharper for the end of the run.
  for (const auto& h : row.waves) {
    if (!h.path) continue;
    const char* base = h.path;
    tp.add(hordeTemplate(row.number, base), [&world, &row, base](eng::Entity& e) {
      if (buildMonster(world, e, base)) dressMonster(world, e, row, row.strength * row.hordeStrength, row.bite * row.hordeBite);
    });
  }
  // What the boss's attacks make, with the stage's bite.
  for (const char* base : boss_paths::kAttacks)
    tp.add(stageTemplate(row.number, base), [&world, &row, base](eng::Entity& e) {
      if (buildBossAttack(world, e, base)) sharpen(e, row.bossBite);
    });
}

void addStageSpawners(eng::World& w, const StageRow& row, eng::Entity& clock) {
  const auto& mix = tuning::spawners;
  const float intervals[] = {mix.slime, mix.bat, mix.skeleton, mix.caster};
  const float delays[] = {mix.slimeDelay, mix.batDelay, mix.skeletonDelay, mix.casterDelay};
  for (int i = 0; i < 4; ++i) {
    eng::Entity& e = addSpawner(w, row, std::string("spawner_") + kBaseMonsters[i],
                                stageTemplate(row.number, kBaseMonsters[i]), intervals[i] * row.pace * row.mix[i], clock);
    e.get<game::inst>()->time = -delays[i];  // the first comes this many seconds after the first interval
  }
  // A hazard's or a wave's spawner waits, switched off, until its minute of the clock (in game time, so a
  // pause holds it too).
  auto join = [&](const std::string& name, const StageHazard& h, const std::string& path, bool endsWithTheBoss) {
    if (h.fromMinute <= 0) {
      addSpawner(w, row, name, path, h.interval * row.pace, clock);
      return;
    }
    auto& gate = w.create(name + "_gate");
    if (endsWithTheBoss) gate.setTag(game::names::kClearedTag);  // cleared with the monsters when the boss comes
    eng::Entity& spawner = addSpawner(w, row, name, path, h.interval * row.pace, clock, &gate);
    spawner.setActive(false);
    auto& later = gate.add<game::dela_bossskill>();
    later.dealy = kMinuteSeconds * float(h.fromMinute);
    later.a = spawner;
  };
  // The horde's waves end when the boss comes: the fight is the boss's, with the stage's usual crowd.
  for (const auto& h : row.hazards)
    if (h.path) join(std::string("spawner_") + h.path, h, stageTemplate(row.number, h.path), false);
  for (const auto& h : row.waves)
    if (h.path) join(std::string("wave_") + h.path, h, hordeTemplate(row.number, h.path), true);
}

}  // namespace content
