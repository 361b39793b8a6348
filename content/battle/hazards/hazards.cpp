// The hazard monsters and hazards: the charging elite, the spitter, the shield-bearer, the orb thrower, the
// lunging head on its tethered body, the whirlwind and the vent.
#include <cmath>
#include <memory>
#include <string>

#include "content/art/sprite_keys.h"
#include "content/sprites.h"
#include "content/battle/battle_content.h"
#include "content/battle/hazards/attack_parts.h"
#include "content/battle/hazards/hazard_content.h"
#include "content/battle/hazards/hazard_tuning.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/hazards/Hudun.h"
#include "game/battle/hazards/JIngyingcongFeng.h"
#include "game/battle/hazards/guai_danmu2.h"
#include "game/battle/hazards/guai_pendu.h"
#include "game/battle/hazards/guaihead.h"
#include "game/battle/hazards/guangqiuguai.h"
#include "game/battle/hazards/line.h"
#include "game/battle/hazards/line1.h"
#include "game/battle/hazards/lookat.h"
#include "game/battle/hazards/offplaypos.h"
#include "game/battle/hazards/ttanping.h"
#include "game/battle/hazards/xuanfeng.h"
#include "game/battle/hero/hit.h"
#include "game/battle/monsters/guai.h"
#include "game/battle/paths.h"
#include "game/battle/skills/Destort.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace t = tuning;
constexpr float kPi = 3.14159265f;

// A melee monster's root: physics, the walk toward the hero, drops, touch damage, a wobbling body.
eng::Entity& monster(eng::World& w, eng::Entity& root, const t::Hazard& h, const char* key) {
  root.setTag(game::names::kMonsterTag);
  auto& rb = root.add<eng::Rigidbody2D>();
  rb.bodyType = eng::BodyType::Dynamic;
  rb.linearDrag = 8.0f;
  auto& col = root.add<eng::CircleCollider2D>();
  col.radius = h.radius;
  col.layer = layers::monster(w);
  auto& g = root.add<game::guai>();
  g.speed = h.speed;
  g.life = h.life;
  auto& tp = w.assets().templates();
  g.des = tp.ref(paths::kDeathPuff);
  g.jingyan = tp.ref(paths::kGem);
  g.text = tp.ref(paths::kDamageNumber);
  auto& touch = root.add<game::hitn>();
  touch.h = h.touchDamage;
  touch.from = h.name;
  auto& shadow = root.addChild("shadow");
  shadow.transform().setLocalPosition(Vec3(0, -h.radius, 0));
  sprite(w, shadow, keys::shadow, layers::kShadow, Vec2(2.2f * h.radius, 0.8f * h.radius)).color = Color{0, 0, 0, 0.45f};
  auto& body = root.addChild("body");
  auto& r = sprite(w, body, key, layers::kMonsters);
  r.material.setKind(eng::ShaderKind::Int);
  r.material.setFloat("_int", 0);
  g.cccs = body;
  return body;
}

// The x-scale flips of a monster and of a `line` under it always multiply to -1; a half turn about y
// undoes that, so a line drawn in its entity's own space lands where its points say.
void undoMirror(eng::Entity& e) { e.transform().setLocalRotation(glm::angleAxis(kPi, Vec3(0, 1, 0))); }

// ---------------------------------------------------------------- the charger

// A hurting part of owner, named name, that is switched on only `after` seconds from the owner's making,
// once its warning has shown.
void hurtsAfter(eng::World& w, eng::Entity& owner, const char* name, float radius, int damage, Hurter by, float after) {
  auto& part = owner.addChild(name);
  hurts(w, part, radius, damage, by);
  part.setActive(false);
  auto& later = owner.add<game::dela_bossskill>();
  later.dealy = after;
  later.a = part;
}

void buildElite(eng::World& w, eng::Entity& root) {
  monster(w, root, t::elite, keys::elite);
  auto& charge = root.add<game::JIngyingcongFeng>();
  charge.a = t::kEliteAimSeconds;
  // The aim line from the elite to the hero ("rtsda" rides on the hero), lit by the charge's own clock for
  // the whole aim and dark while it charges.
  auto& aim = root.addChild("aim");
  undoMirror(aim);
  aim.add<game::line>();
  auto& lr = aim.add<eng::LineRenderer>();
  lr.useWorldSpace = false;
  lr.width = 0.12f;
  lr.sprite = w.assets().sprite(keys::telegraphLine);
  lr.sortingOrder = layers::kPickups - 1;
  lr.color.a = game::JIngyingcongFeng::kWarnFrom;
  aim.add<game::line1>().a = root;
  charge.warn = aim;
}

// ---------------------------------------------------------------- the spitter

void buildSpitter(eng::World& w, eng::Entity& root) {
  auto& body = monster(w, root, t::spitter, keys::spitter);
  (void)body;
  auto& spout = root.addChild("spout");
  auto& p = spout.add<game::guai_pendu>();
  p.t = t::kSpitInterval;
  p.a = w.assets().templates().ref(hazard_paths::kSpitRing);
}

// The spitter puffs up with a green glow; then a ring of globs leaves fast and slows down. It rides with
// the spitter that made it.
void buildSpitRing(eng::World& w, eng::Entity& root) {
  auto& puff = root.addChild("puff");
  additive(sprite(w, puff, keys::glow, layers::kMonsters + 2, Vec2(1.5f))).color = Color::hex(0x7CFF4F, 0.35f);
  auto swell = std::make_shared<eng::AnimationClip>("swell", false);
  swell->tween("", AnimProperty::ColorA, 0.35f, 0.9f, 0, t::kSpitWarn, eng::Ease::In)
      .tween("", AnimProperty::ColorA, 0.9f, 0.0f, t::kSpitWarn, 0.25f)
      .tween("", AnimProperty::ScaleX, 0.7f, 1.1f, 0, t::kSpitWarn)
      .tween("", AnimProperty::ScaleY, 0.7f, 1.1f, 0, t::kSpitWarn);
  play(puff, swell);
  auto& globs = root.addChild("globs");
  for (int i = 0; i < t::kSpitGlobs; ++i) {
    auto& glob = globs.addChild("glob" + std::to_string(i));
    glob.transform().setLocalRotation(forwardAt(360.0f * float(i) / float(t::kSpitGlobs)));
    auto& m = glob.add<game::guai_danmu2>();
    m.a = eng::AnimationCurve::tween(eng::Ease::Out, 0, 1.6f, 2.0f, 0.35f);
    m.speed = t::kSpitSpeed;
    hurts(w, glob, 0.18f, t::kSpitDamage, {"毒蟾·毒液", game::HurtKind::monster});
    auto& look = glob.addChild("look");
    look.transform().setLocalRotation(flatAlongForward());
    additive(sprite(w, look, keys::bulletGreen, layers::kProjectiles));
  }
  globs.setActive(false);
  auto& later = root.add<game::dela_bossskill>();
  later.dealy = t::kSpitWarn;
  later.a = globs;
  root.add<game::Destort>().T = t::kSpitWarn + 3.0f;
}

// ---------------------------------------------------------------- the shield-bearer

void buildShield(eng::World& w, eng::Entity& root) {
  monster(w, root, t::shield, keys::shieldBearer);
  auto& ring = root.addChild("shield");
  auto spin = std::make_shared<eng::AnimationClip>("spin", true);
  spin->tween("", AnimProperty::RotationZ, 0, 360, 0, 2.4f, eng::Ease::Linear);
  play(ring, spin);
  auto& h = ring.add<game::Hudun>();
  h.timea = t::kShieldInterval;
  h.a = w.assets().templates().ref(hazard_paths::kShieldOrbs);
}

// Four orbs that slide out to a ring, faint and harmless while they form, then turn with the shield until
// the next set has formed: the old set guards while the new one forms.
void buildShieldOrbs(eng::World& w, eng::Entity& root) {
  for (int i = 0; i < 4; ++i) {
    auto& orb = root.addChild("orb" + std::to_string(i));
    orb.transform().setLocalRotation(forwardAt(90.0f * float(i) + 45.0f));
    auto& m = orb.add<game::guai_danmu2>();
    m.a = eng::AnimationCurve{{0, 1, 0, 0}, {0.55f, 1, 0, 0}, {0.6f, 0, 0, 0}};
    m.speed = 2.2f;
    hurtsAfter(w, orb, "sting", 0.2f, t::kShieldDamage, {"盾卫·光球", game::HurtKind::monster}, t::kShieldWarn);
    auto& look = orb.addChild("look");
    look.transform().setLocalRotation(flatAlongForward());
    additive(sprite(w, look, keys::bulletOrb, layers::kProjectiles)).color.a = 0.35f;
    auto form = std::make_shared<eng::AnimationClip>("form", false);
    form->tween("", AnimProperty::ColorA, 0.35f, 0.6f, 0, t::kShieldWarn).tween("", AnimProperty::ColorA, 0.6f, 1.0f, t::kShieldWarn, 0.1f);
    play(look, form);
  }
  root.add<game::Destort>().T = t::kShieldInterval + t::kShieldWarn;
}

// ---------------------------------------------------------------- the orb thrower

void buildOrbThrower(eng::World& w, eng::Entity& root) {
  monster(w, root, t::orb, keys::orbThrower);
  auto& g = root.add<game::guangqiuguai>();
  g.min = -t::kOrbScatter;
  g.max = t::kOrbScatter;
  g.Time1 = t::kOrbInterval;
  g.obj = w.assets().templates().ref(hazard_paths::kOrbBurst);
}

// ---------------------------------------------------------------- the lunging head

// The body walks; an unseen lure chases the hero on its leash; every 4 s the head glows for 0.6 s, then
// snaps from its rest point toward the lure and back, but only at a hero within its reach (until one is,
// it waits, unlit). A chain joins head and body.
void buildHead(eng::World& w, eng::Entity& root) {
  monster(w, root, t::head, keys::tether);
  auto& lure = root.addChild("lure");
  lure.add<game::xuanfeng>().speed = 2.2f;
  auto& head = root.addChild("head");
  head.transform().setLocalPosition(Vec3(1.5f, 0, 0));
  auto& h = head.add<game::guaihead>();
  h.s = root;
  h.s1 = lure;
  // At time x 0.5, over a 2-unit loop: rests, lunges at 1.6 (3.2 s), back by 2.0 (4 s).
  h.a = eng::AnimationCurve{{0, 0, 0, 0}, {1.45f, 0, 0, 0}, {1.6f, 1, 0, 0}, {1.72f, 1, 0, 0}, {2.0f, 0, 0, 0}};
  h.a.postWrap = eng::WrapMode::Loop;
  h.reach = t::kHeadReach;
  h.leash = t::kHeadLeash;
  h.lungeAt = t::kHeadLungeAt;
  h.warnFor = t::kHeadWarn;
  hurts(w, head, 0.35f, t::kHeadDamage, {"锁链怪·飞头", game::HurtKind::monster});
  auto& look = head.addChild("look");
  sprite(w, look, keys::head, layers::kMonsters + 1);
  auto& glow = head.addChild("glow");
  additive(sprite(w, glow, keys::glow, layers::kMonsters + 2, Vec2(1.4f))).color = Color::hex(0xFF5A2A, 0);
  h.warn = glow;  // lit by the head's own clock
  auto& chain = root.addChild("chain");
  undoMirror(chain);
  auto& tether = chain.add<game::line>();
  tether.a = root;
  tether.a1 = head;
  auto& lr = chain.add<eng::LineRenderer>();
  lr.useWorldSpace = false;
  lr.width = 0.14f;
  lr.color = Color::hex(0x8A8F9A);
  lr.sortingOrder = layers::kMonsters - 1;
}

// ---------------------------------------------------------------- whirlwind and vent

// It gathers, faint and harmless, before it hurts: it may rise right beside the hero.
void buildWhirlwind(eng::World& w, eng::Entity& root) {
  root.setTag(game::names::kClearedTag);
  root.add<game::xuanfeng>().speed = t::kWhirlSpeed;
  root.add<game::lookat>();
  hurtsAfter(w, root, "core", 0.5f, t::kWhirlDamage, {"旋风", game::HurtKind::hazard}, t::kWhirlWarn);
  auto& spin = root.addChild("spin");
  auto sway = std::make_shared<eng::AnimationClip>("sway", true);
  sway->tween("", AnimProperty::ScaleX, 1.0f, -1.0f, 0, 0.3f).tween("", AnimProperty::ScaleX, -1.0f, 1.0f, 0.3f, 0.3f);
  play(spin, sway);
  auto& look = spin.addChild("look");
  sprite(w, look, keys::whirlwind, layers::kMonsters + 1).color.a = 0.35f;
  auto gather = std::make_shared<eng::AnimationClip>("gather", false);
  gather->tween("", AnimProperty::ColorA, 0.35f, 0.6f, 0, t::kWhirlWarn).tween("", AnimProperty::ColorA, 0.6f, 1.0f, t::kWhirlWarn, 0.1f);
  play(look, gather);
  root.add<game::Destort>().T = t::kWhirlLife;
}

// Opens where the hero stands: a marker, then sparks every frame until it closes.
void buildVent(eng::World& w, eng::Entity& root, std::string_view sparks) {
  root.setTag(game::names::kClearedTag);
  root.add<game::offplaypos>();
  auto& marker = root.addChild(game::names::kWarning);
  sprite(w, marker, keys::telegraph, layers::kPickups - 2, Vec2(1.6f)).color = Color{1, 1, 1, 0.8f};
  auto fill = std::make_shared<eng::AnimationClip>("warn", false);
  fill->tween("", AnimProperty::ColorA, 0.3f, 0.95f, 0, t::kVentWarn).tween("", AnimProperty::ColorA, 0.95f, 0.4f, t::kVentWarn, 0.3f);
  play(marker, fill);
  auto& s = root.add<game::ttanping>();
  s.a = t::kVentWarn;
  s.b = w.assets().templates().ref(sparks);
  root.add<game::Destort>().T = t::kVentLife;
}

void buildVentSpark(eng::World& w, eng::Entity& root) {
  root.setTag(game::names::kClearedTag);
  hurts(w, root, 0.6f, t::kVentDamage, {"地火", game::HurtKind::hazard});
  auto& look = root.addChild("look");
  additive(sprite(w, look, keys::flame, layers::kEffects, Vec2(0.7f)));
  auto rise = std::make_shared<eng::AnimationClip>("rise", false);
  rise->tween("", AnimProperty::PositionY, 0.0f, 1.2f, 0, 0.3f).tween("", AnimProperty::ColorA, 1.0f, 0.0f, 0, 0.3f)
      .tween("", AnimProperty::RotationZ, 90, 90, 0, 0.3f);
  play(look, rise);
  root.add<game::Destort>().T = 0.3f;
}

}  // namespace

bool buildHazardMonster(eng::World& world, eng::Entity& e, std::string_view path) {
  if (path == t::elite.path) buildElite(world, e);
  else if (path == t::spitter.path) buildSpitter(world, e);
  else if (path == t::shield.path) buildShield(world, e);
  else if (path == t::orb.path) buildOrbThrower(world, e);
  else if (path == t::head.path) buildHead(world, e);
  else return false;
  return true;
}

bool buildHazard(eng::World& world, eng::Entity& e, std::string_view path, std::string_view sparks) {
  if (path == t::kWhirlwind) buildWhirlwind(world, e);
  else if (path == t::kVent) buildVent(world, e, sparks);
  else if (path == hazard_paths::kVentSpark) buildVentSpark(world, e);
  else return false;
  return true;
}

bool buildHazardShot(eng::World& world, eng::Entity& e, std::string_view path) {
  if (path == hazard_paths::kSpitRing) buildSpitRing(world, e);
  else if (path == hazard_paths::kShieldOrbs) buildShieldOrbs(world, e);
  else if (path == hazard_paths::kOrbBurst)
    buildMarkedBurst(world, e, t::kOrbWarn, 0.3f, 0.8f, t::kOrbDamage, {"光球怪·爆裂", game::HurtKind::monster});
  else return false;
  return true;
}

void registerHazardTemplates(eng::World& world) {
  auto& tp = world.assets().templates();
  tp.add(t::elite.path, [&world](eng::Entity& e) { buildElite(world, e); });
  tp.add(t::spitter.path, [&world](eng::Entity& e) { buildSpitter(world, e); });
  tp.add(t::shield.path, [&world](eng::Entity& e) { buildShield(world, e); });
  tp.add(t::orb.path, [&world](eng::Entity& e) { buildOrbThrower(world, e); });
  for (const char* shot : hazard_paths::kShots)
    tp.add(shot, [&world, shot](eng::Entity& e) { buildHazardShot(world, e, shot); });
  tp.add(t::head.path, [&world](eng::Entity& e) { buildHead(world, e); });
  tp.add(t::kWhirlwind, [&world](eng::Entity& e) { buildWhirlwind(world, e); });
  tp.add(t::kVent, [&world](eng::Entity& e) { buildVent(world, e, hazard_paths::kVentSpark); });
  tp.add(hazard_paths::kVentSpark, [&world](eng::Entity& e) { buildVentSpark(world, e); });
}

}  // namespace content
