// Monster templates and what they leave behind: death puffs, gems, damage numbers, the caster's bolt.
#include "content/battle/battle_content.h"
#include "content/battle/tuning.h"
#include "content/sprites.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "content/art/sprite_keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/battle/skills/Destort.h"
#include "game/battle/experience/experience.h"
#include "game/battle/monsters/guai.h"
#include "game/battle/hazards/guai_butt.h"
#include "game/battle/hero/hit.h"
#include "game/battle/paths.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Vec2;
using eng::Vec3;

// A slow squash-and-stretch loop: the crowd never stands frozen.
eng::ControllerPtr wobble(float period, float amount) {
  auto clip = std::make_shared<eng::AnimationClip>("wobble", true);
  clip->tween("", AnimProperty::ScaleY, 1.0f, 1.0f + amount, 0, period / 2)
      .tween("", AnimProperty::ScaleY, 1.0f + amount, 1.0f, period / 2, period / 2);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addState("move", clip);
  return c;
}

// Body and ground shadow under a monster root, with the hit flash on the body.
eng::Entity& body(eng::World& w, eng::Entity& root, const char* key, float period) {
  auto& shadow = root.addChild("shadow");
  shadow.transform().setLocalPosition(Vec3(0, -0.38f, 0));
  sprite(w, shadow, keys::shadow, layers::kShadow).color = eng::Color{0, 0, 0, 0.45f};
  auto& b = root.addChild("body");
  auto& r = sprite(w, b, key, layers::kMonsters);
  r.material.setKind(eng::ShaderKind::Int);
  r.material.setFloat("_int", 0);
  b.add<eng::Animator>().controller = wobble(period, 0.06f);
  return b;
}

void monsterBody(eng::World& w, eng::Entity& root, float radius) {
  root.setTag(game::names::kMonsterTag);
  auto& rb = root.add<eng::Rigidbody2D>();
  rb.bodyType = eng::BodyType::Dynamic;
  rb.linearDrag = 8.0f;  // pushes from the crowd settle quickly
  auto& col = root.add<eng::CircleCollider2D>();
  col.radius = radius;
  col.layer = layers::monster(w);
}

template <class M>
void wireDrops(eng::World& w, M& m) {
  m.des = w.assets().templates().ref(paths::kDeathPuff);
  m.jingyan = w.assets().templates().ref(paths::kGem);
  m.text = w.assets().templates().ref(paths::kDamageNumber);
}

void buildMelee(eng::World& w, eng::Entity& root, const tuning::Melee& t, float wobblePeriod) {
  monsterBody(w, root, t.radius);
  auto& g = root.add<game::guai>();
  g.speed = t.speed;
  g.life = t.life;
  g.击退 = t.knockback;
  g.cccs = body(w, root, t.sprite, wobblePeriod);
  wireDrops(w, g);
  if (!t.dropsGem) g.jingyan.reset();
  auto& touch = root.add<game::hitn>();
  touch.h = t.touchDamage;
  touch.from = t.name;
}

void buildCaster(eng::World& w, eng::Entity& root) {
  const auto& t = tuning::caster;
  monsterBody(w, root, t.radius);
  auto& g = root.add<game::guai_YuanCHeng>();
  g.speed = t.speed;
  g.life = t.life;
  g.击退 = t.knockback;
  g.Distance = t.range;
  g.cccs = body(w, root, t.sprite, 1.1f);
  wireDrops(w, g);
  auto& touch = root.add<game::hitn>();
  touch.h = t.touchDamage;
  touch.from = t.name;
  // The gun sits at the staff's orb; it is switched on only while the hero is in range.
  auto& gun = root.addChild("butt");
  gun.transform().setLocalPosition(Vec3(0.3f, 0.35f, 0));
  auto& shooter = gun.add<game::guai_butt>();
  shooter.ttime = t.fireInterval;
  shooter.a = w.assets().templates().ref(paths::kCasterBolt);
  // The orb glows while the gun is on: the shot is telegraphed.
  auto& glow = gun.addChild("glow");
  auto& gr = sprite(w, glow, keys::glow, layers::kProjectiles);
  gr.size = Vec2(0.55f);
  gr.color = eng::Color::hex(0x55E0FF, 0.8f);
  gr.material.setKind(eng::ShaderKind::Additive);
  gun.setActive(false);
  g.butt = gun;
}

void buildCasterBolt(eng::World& w, eng::Entity& root) {
  const auto& t = tuning::caster;
  root.setTag(game::names::kClearedTag);
  auto& b = root.add<game::guai_butt1>();
  b.speed = t.boltSpeed;
  auto& bolt = root.add<game::hitn>();
  bolt.h = t.boltDamage;
  bolt.from = t.boltName;
  root.add<game::Destort>().T = t.boltLifetime;
  // The hero's body is kinematic and two kinematic bodies never touch: the bolt is a dynamic trigger that
  // nothing pushes (no gravity, and triggers take no blows), moved by its own mover.
  auto& rb = root.add<eng::Rigidbody2D>();
  rb.bodyType = eng::BodyType::Dynamic;
  rb.gravityScale = 0.0f;
  auto& col = root.add<eng::CircleCollider2D>();
  col.radius = 0.16f;
  col.isTrigger = true;
  col.layer = layers::enemyShot(w);
  auto& r = sprite(w, root, keys::bulletRed, layers::kProjectiles);
  r.material.setKind(eng::ShaderKind::Additive);
}

// A puff that grows and fades where a monster fell, with a spark that turns and fades in its first 0.6 of
// that time. One animator on the root plays both (a crowd dying leaves hundreds of these).
void buildDeathPuff(eng::World& w, eng::Entity& root) {
  const float life = tuning::effects.deathLifetime;
  auto& puff = root.addChild("puff");
  auto& r = sprite(w, puff, keys::smoke, layers::kEffects);
  r.color = eng::Color{1, 1, 1, 0.8f};
  auto& spark = root.addChild("spark");
  auto& s = sprite(w, spark, keys::spark, layers::kEffects + 1);
  s.material.setKind(eng::ShaderKind::Additive);
  auto clip = std::make_shared<eng::AnimationClip>("puff", false);
  clip->tween("puff", AnimProperty::ScaleX, 0.5f, 1.4f, 0, life, eng::Ease::Out)
      .tween("puff", AnimProperty::ScaleY, 0.5f, 1.4f, 0, life, eng::Ease::Out)
      .tween("puff", AnimProperty::ColorA, 0.8f, 0.0f, 0, life)
      .tween("spark", AnimProperty::ColorA, 1.0f, 0.0f, 0, life * 0.6f)
      .tween("spark", AnimProperty::RotationZ, 0.0f, 90.0f, 0, life * 0.6f);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addState("puff", clip);
  root.add<eng::Animator>().controller = c;
  root.add<game::Destort>().T = life;
}

void buildGem(eng::World& w, eng::Entity& root) {
  root.setTag("gem");
  root.add<game::JingYan>();
  sprite(w, root, keys::gemSmall, layers::kPickups);  // it bobs by itself, in step with every other gem
}

// The number rises and fades on its child, so the copy's own place (the monster's) is kept.
void buildDamageNumber(eng::Entity& root) {
  const auto& t = tuning::effects;
  auto& label = root.addChild("label");
  auto& text = label.add<eng::TextRenderer>();
  text.style.size = t.numberSize;
  text.style.color = t.numberColor;
  text.sortingOrder = layers::kNumbers;
  auto clip = std::make_shared<eng::AnimationClip>("rise", false);
  clip->tween("", AnimProperty::PositionY, 0.3f, 0.3f + t.numberRise, 0, t.numberLifetime, eng::Ease::Out)
      .tween("", AnimProperty::ColorA, 1.0f, 1.0f, 0, t.numberLifetime * 0.5f)
      .tween("", AnimProperty::ColorA, 1.0f, 0.0f, t.numberLifetime * 0.5f, t.numberLifetime * 0.5f);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addState("rise", clip);
  label.add<eng::Animator>().controller = c;
  root.add<game::Destort>().T = t.numberLifetime;
}

}  // namespace

bool buildMonsterShot(eng::World& world, eng::Entity& e, std::string_view path) {
  if (path != paths::kCasterBolt) return false;
  buildCasterBolt(world, e);
  return true;
}

bool buildMonster(eng::World& world, eng::Entity& e, std::string_view path) {
  if (path == tuning::slime.path) buildMelee(world, e, tuning::slime, 1.2f);
  else if (path == tuning::bat.path) buildMelee(world, e, tuning::bat, 0.35f);
  else if (path == tuning::skeleton.path) buildMelee(world, e, tuning::skeleton, 0.8f);
  else if (path == tuning::caster.path) buildCaster(world, e);
  else return false;
  return true;
}

void registerMonsterTemplates(eng::World& world) {
  auto& t = world.assets().templates();
  t.add(tuning::slime.path, [&world](eng::Entity& e) { buildMelee(world, e, tuning::slime, 1.2f); });
  t.add(tuning::bat.path, [&world](eng::Entity& e) { buildMelee(world, e, tuning::bat, 0.35f); });
  t.add(tuning::skeleton.path, [&world](eng::Entity& e) { buildMelee(world, e, tuning::skeleton, 0.8f); });
  t.add(tuning::caster.path, [&world](eng::Entity& e) { buildCaster(world, e); });
  t.add(paths::kCasterBolt, [&world](eng::Entity& e) { buildCasterBolt(world, e); });
  t.add(paths::kDeathPuff, [&world](eng::Entity& e) { buildDeathPuff(world, e); });
  t.add(paths::kGem, [&world](eng::Entity& e) { buildGem(world, e); });
  t.add(paths::kDamageNumber, [](eng::Entity& e) { buildDamageNumber(e); });
}

}  // namespace content
