/*
 * Runs the battle hero and the title screen's hero on shared helpers for walking, facing, the life
 * bar and the level reset. Each start loads the shared run state and profile, sets life and
 * levels, and then stores fresh stat totals. Each update turns the joystick's direction into a
 * clamped step and redraws the bar. In the battle, collision and trigger callbacks lead through
 * one timed gate to the life loss, which the run's tally then records.
 */
#include "game/battle/hero/play.h"

#include "game/meta/settings/readability_settings.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/battle/hero/YaoGan.h"
#include "game/battle/hero/hit.h"
#include "game/battle/looks.h"
#include "game/battle/paths.h"
#include "game/battle/hero/stat_totals.h"
#include "game/battle/run_end/run_tally.h"
#include "game/data/MyData.h"
#include "game/data/zb.h"
#include "game/presentation/sound_board.h"
#include "game/presentation/sound_keys.h"

namespace game {
namespace {

constexpr float kArenaHalfWidth = 20, kArenaHalfHeight = 10;

// Bounded by both the skill count and the table's size, so a short table is never overrun. Entry 0
// starts at 1, the others in range at 0.
void resetRunLevels(MyData& md) {
  int n = std::min<int>(md.allskill, int(md.lv.size()));
  for (int i = 1; i < n; ++i) md.lv[i] = 0;
  if (!md.lv.empty()) md.lv[0] = 1;
}

void addCooldownBonus(MyData& md, const zb& profile) {
  if (int(md.cccc.size()) > MyData::冷却) md.cccc[MyData::冷却].lv += profile.冷却;
}

eng::Vec3 joystickDirection(const eng::Ref<eng::Entity>& ss) {
  if (!ss) return eng::Vec3(0.0f);
  auto* stick = ss->get<YaoGan>();
  return stick ? stick->b : eng::Vec3(0.0f);
}

// A missing profile or run state counts as 0. With 移动 2 and a bonus level of 1 the speed is 3 *
// 0.5 + 3 = 4.5 units a second.
float heroSpeed(const zb* profile, const MyData* md) {
  int bonus = md && int(md->cccc.size()) > MyData::移动速度 ? md->cccc[MyData::移动速度].lv : 0;
  return float((profile ? profile->移动 : 0) + bonus) * 0.5f + 3.0f;
}

// Walks along the stick; returns false when the stick is not held.
bool walk(eng::Transform& t, eng::Vec3 b, float speed, float dt) {
  if (glm::dot(b, b) < 9.9999994e-11f) return false;
  eng::Vec3 p = t.position();
  // Each axis is clamped alone, so a diagonal push against an edge still slides along it. From x
  // 19.9, a step of 0.3 ends at 20.
  t.setPosition(eng::Vec3(std::clamp(p.x + b.x * dt * speed, -kArenaHalfWidth, kArenaHalfWidth),
                          std::clamp(p.y + b.y * dt * speed, -kArenaHalfHeight, kArenaHalfHeight), 0.0f));
  return true;
}

// The life bar shows life over max life; the fraction shown is returned (unchanged without a run state).
float showLife(const MyData* md, const eng::Ref<eng::Entity>& bar, float shown) {
  // A maximum of 0 would divide by zero, so the bar keeps its last fraction.
  if (!md || md->生命上限 == 0) return shown;
  shown = md->生命 / float(md->生命上限);
  setMaterialFloat(bar.get(), "_cull", shown);
  return shown;
}

void face(const eng::Ref<eng::Entity>& spine, bool left) {
  if (spine) spine->transform().setLocalScale(left ? eng::Vec3(-1, 1, 1) : eng::Vec3(1, 1, 1));
}

// What one touch of damage `h` costs: 0.15 less per point of armour, but never under a tenth of `h`.
float touchDamage(std::int32_t h, float armour) {
  // A touch of 10 costs 7 at armour 20; at armour 100 the difference is -5 and the floor of 1
  // applies.
  const float full = float(h);
  return std::max(0.1f * full, full - 0.15f * armour);
}

}  // namespace

// ---------------------------------------------------------------- play

void play::start() {
  zb = world().assets().load<game::zb>(records::kProfile);
  if (!md) md = world().assets().load<MyData>(records::kRunState);
  自动吸经验 = false;
  if (md && zb) {
    // Level 4 gives 340. Life is filled from the maximum, so the maximum must be set first.
    md->生命上限 = 10 * zb->lv + 300;
    md->生命 = float(md->生命上限);
  }
  if (md) resetRunLevels(*md);
  setMaterialFloat(lm.get(), "_cull", 1);
  if (!zb) return;
  for (auto slot : kLookOrder)
    if ((zb->*slot).gobj) world().instantiate((zb->*slot).gobj, entity());
  if (md) addCooldownBonus(*md, *zb);  // last run's cooldown total, before the new sum below
  storeTotals(*zb, heroTotals(*zb));
}

void play::update() {
  float dt = world().time().deltaTime;
  hittime += dt;
  eng::Vec3 b = joystickDirection(ss);
  bool moving = walk(transform(), b, heroSpeed(zb, md), dt);
  setAnimatorBool(spine.get(), "idle", !moving);
  float x = transform().position().x;
  // a1 holds x from the end of the previous frame. Without sideways movement neither test passes
  // and the facing stays.
  if (x < a1) face(spine, true);
  if (x > a1) face(spine, false);
  r = showLife(md, lm, r);
}

void play::lateUpdate() { a1 = transform().position().x; }

void play::touched(eng::Entity& other) {
  auto* damage = other.get<hitn>();
  if (!damage) return;
  // selfhit reads the damage from this field, so it must be set before the call.
  hitnu = damage->h;
  if (hittime >= kTouchInterval) {
    const float before = md ? md->生命 : 0.0f;
    selfhit(hitnu);
    // One timer serves all enemies: after a paid touch, any other within the interval costs
    // nothing.
    hittime = 0;
    if (auto* tally = world().findService<RunTally>(); tally && md)
      tally->hurt(damage->from, damage->kind, before - md->生命, world().time().time);
  }
}

void play::selfhit(int /*g*/) {
  if (!md) return;
  const float armour = zb ? float(zb->护甲) : 0.0f;
  md->生命 -= touchDamage(hitnu, armour);
  r = showLife(md, lm, r);
  // The red edges of the screen, unless the player turned screen flashes off.
  if (readability(world()).flashAndShake) setAnimatorBool(world().find(names::kHitFlash), "New Bool", true);
  sounds::play(world(), sounds::kHeroHurt);
}

// ---------------------------------------------------------------- play_dat

void play_dat::start() {
  if (!md) md = world().assets().load<MyData>(records::kRunState);
  if (md) {
    md->生命 = 300;
    md->生命上限 = 300;
    resetRunLevels(*md);
  }
  setMaterialFloat(lm.get(), "_cull", 1);
  zb = world().assets().load<game::zb>(records::kProfile);
  if (!zb) return;
  // The look appears only when all six slots share the same 词条; a mixed set shows none.
  const auto& c = zb->衣服.词条;
  bool matching = zb->武器.词条 == c && zb->手套.词条 == c && zb->裤子.词条 == c && zb->鞋子.词条 == c &&
                  zb->项链.词条 == c;
  if (matching && zb->衣服.gobj) world().instantiate(zb->衣服.gobj, entity());
  if (md) addCooldownBonus(*md, *zb);
  storeTotals(*zb, plainItemTotals(*zb));
}

void play_dat::update() {
  float dt = world().time().deltaTime;
  hittime += dt;
  eng::Vec3 b = joystickDirection(ss);
  bool moving = walk(transform(), b, heroSpeed(zb, md), dt);
  setAnimatorBool(spine.get(), "idle", !moving);
  // Faces by the stick, not by distance covered, so the hero turns even when pressed against the
  // arena's edge.
  if (b.x < 0) face(spine, true);
  if (b.x > 0) face(spine, false);
  r = showLife(md, lm, r);
}

void play_dat::lateUpdate() { a1 = transform().position().x; }

}  // namespace game
