// The boss fights: the brute, the dasher (and its stage-15 variant boss15 with a heal), the caster, their
// attacks, death effect and end flash. Every attack is telegraphed: the boss winds up with a glow, and what
// lands on the ground shows a red marker before it bursts.
#include <cmath>
#include <string>

#include "content/battle/battle_content.h"
#include "content/battle/boss/boss_content.h"
#include "content/battle/boss/boss_tuning.h"
#include "content/battle/hazards/attack_parts.h"
#include "content/battle/tuning.h"
#include "content/sprites.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "content/art/sprite_keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/battle/boss/AddBossLife.h"
#include "game/battle/boss/BossSkill.h"
#include "game/battle/boss/BosslifePthe.h"
#include "game/battle/boss/BosslifePthe1.h"
#include "game/battle/boss/boss.h"
#include "game/battle/boss/boss1.h"
#include "game/battle/boss/boss11_skill.h"
#include "game/battle/boss/boss2.h"
#include "game/battle/boss/boss_huixian.h"
#include "game/battle/boss/bossend.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/hazards/guai_danmu2.h"
#include "game/battle/hazards/suodingWanJia.h"
#include "game/battle/hero/hit.h"
#include "game/battle/paths.h"
#include "game/battle/skills/Destort.h"
#include "game/data/MyData.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace t = tuning;

// Assembles bosses and their attacks as entity trees, with poses, warnings and damage set from the
// tuning tables. registerBossTemplates ties each builder to a template path, and a boss holds
// references to its attack templates in the numbered slots of its BossSkill. A boss builder first
// makes the root and body, then adds the behaviour, fills the slots, writes three clips and hands
// them to an Animator on the body. The clips carry timed events such as "s01" that set off the
// attacks, so event times, warning times and the lifetimes of attack objects have to agree.
// Physics and damage sit on the root while poses move just the body.
constexpr float kPi = 3.14159265f;

// A ring of slow shots flying out from where it is made; `offset` turns the ring.
void buildRing(eng::World& w, eng::Entity& root, int shots, float offset, const char* key, Color tint) {
  // Shots are spread evenly over the full circle: with 12 shots they stand 30 degrees apart,
  // starting at `offset`.
  const auto& a = t::bossAttacks;
  root.setTag(game::names::kClearedTag);
  for (int i = 0; i < shots; ++i) {
    auto& shot = root.addChild("shot" + std::to_string(i));
    shot.transform().setLocalRotation(forwardAt(offset + 360.0f * float(i) / float(shots)));
    auto& m = shot.add<game::guai_danmu2>();
    m.a = eng::AnimationCurve::constant(1.0f);
    m.speed = a.ringSpeed;
    hurts(w, shot, 0.2f, a.ringDamage, {"首领·弹环", game::HurtKind::boss});
    // The picture gets its own child because the shot's rotation is already taken by its flight
    // direction; the child's turn lays the sprite along it.
    auto& look = shot.addChild("look");
    look.transform().setLocalRotation(flatAlongForward());
    additive(sprite(w, look, key, layers::kProjectiles)).color = tint;
  }
  // One timer on the root covers the whole ring, so the shots need none of their own.
  root.add<game::Destort>().T = a.ringLife;
}

// The dasher's charge: a hurting glow around it while it dashes.
void buildChargeAura(eng::World& w, eng::Entity& root) {
  const auto& a = t::bossAttacks;
  // The spinning picture is a child, so the root that carries the damage does not turn with it.
  auto& glow = root.addChild("glow");
  additive(sprite(w, glow, keys::shockRing, layers::kEffects, Vec2(2.6f))).color = Color::hex(0x4FE8FF);
  auto spin = std::make_shared<eng::AnimationClip>("spin", true);
  spin->tween("", AnimProperty::RotationZ, 0, 360, 0, 0.5f, eng::Ease::Linear);
  play(glow, spin);
  hurts(w, root, 1.2f, a.dashDamage, {"首领·冲刺", game::HurtKind::boss});
  // Equals the time between "s04" and the closing "s04_end" in the charge clip, so the hurting
  // glow lasts just as long as the dash: 0.9 s.
  root.add<game::Destort>().T = a.dashSeconds;
}

// A stripe from where it is made toward the hero, turning with the hero: where the dash will go.
void buildDashWarning(eng::World& w, eng::Entity& root) {
  const auto& a = t::bossAttacks;
  root.setTag(game::names::kClearedTag);
  // The aiming part sits on the root and the stripe hangs below it, so the stripe swings around
  // its near end and not around its middle.
  root.add<game::suodingWanJia>();
  const float length = boss1DashReach();
  auto& stripe = root.addChild(game::names::kWarning);
  stripe.transform().setLocalRotation(flatAlongForward());
  // Forward is local z. Moving the centre by half the length puts the near end at the root and the
  // far end at the full dash reach.
  stripe.transform().setLocalPosition(Vec3(0, 0, length / 2));
  auto& r = sprite(w, stripe, keys::telegraphLine, layers::kPickups - 2, Vec2(length, 0.9f));
  auto blink = std::make_shared<eng::AnimationClip>("blink", false);
  // Three steps fill the wind-up exactly. With 0.7 s, opacity rises to 0.9 by 0.35 s, dips to 0.5
  // by 0.525 s and ends at full strength at 0.7 s, when the dash starts.
  blink->tween("", AnimProperty::ColorA, 0.2f, 0.9f, 0, a.dashWindUp * 0.5f)
      .tween("", AnimProperty::ColorA, 0.9f, 0.5f, a.dashWindUp * 0.5f, a.dashWindUp * 0.25f)
      .tween("", AnimProperty::ColorA, 0.5f, 1.0f, a.dashWindUp * 0.75f, a.dashWindUp * 0.25f);
  play(stripe, blink);
  (void)r;
  // The stripe's time is up when the charge clip fires "s04", so the warning gives way to the
  // dash.
  root.add<game::Destort>().T = a.dashWindUp;
}

// Five shots that leave the caster outward and bend toward the hero.
void buildHomingVolley(eng::World& w, eng::Entity& root) {
  const auto& a = t::bossAttacks;
  root.setTag(game::names::kClearedTag);
  for (int i = 0; i < 5; ++i) {
    // Starting at 90 degrees puts the first shot straight above the root; the others follow at
    // 162, 234, 306 and 378 degrees. Cosine and sine need radians, hence the conversion.
    float r = (90.0f + 72.0f * float(i)) * kPi / 180.0f;
    auto& shot = root.addChild("shot" + std::to_string(i));
    // The 0.6 radius keeps the five shots apart from the start and gives each one a direction
    // outward from the root.
    shot.transform().setLocalPosition(Vec3(std::cos(r), std::sin(r), 0) * 0.6f);
    auto& h = shot.add<game::boss11_skill>();
    h.a = eng::AnimationCurve::easeInOut(0.15f, 0, 1, 1);
    h.speed = a.homingSpeed;
    // Each shot is handed the volley's root, the centre it was placed around.
    h.tra = root;
    hurts(w, shot, 0.22f, a.homingDamage, {"首领·追踪弹", game::HurtKind::boss});
    additive(sprite(w, shot, keys::bulletPurple, layers::kProjectiles));
  }
  root.add<game::Destort>().T = a.homingLife;
}

// A blade thrown at the hero that slows, stops and comes back.
void buildBoomerang(eng::World& w, eng::Entity& root) {
  const auto& a = t::bossAttacks;
  root.setTag(game::names::kClearedTag);
  auto& c = root.add<game::boss_huixian>();
  // The curve is a signed speed. It starts at 7, crosses zero at 1.28 s, 40 percent of the 3.2 s
  // life, and ends at -7; the change of sign is the turn back. The slope of about -5.8 on both
  // sides of the middle key takes it through zero without a halt.
  c.a = eng::AnimationCurve{{0, a.curveSpeed, 0, 0}, {a.curveLife * 0.4f, 0, -a.curveSpeed / 1.2f, -a.curveSpeed / 1.2f},
                            {a.curveLife, -a.curveSpeed, 0, 0}};
  hurts(w, root, 0.3f, a.curveDamage, {"首领·回旋刃", game::HurtKind::boss});
  // The spin is played on this child, so the root keeps the heading along which the blade flies
  // and returns.
  auto& look = root.addChild("look");
  additive(sprite(w, look, keys::slash, layers::kProjectiles, Vec2(0.9f))).color = Color::hex(0xFF5AC8);
  auto spin = std::make_shared<eng::AnimationClip>("spin", true);
  spin->tween("", AnimProperty::RotationZ, 0, -360, 0, 0.4f, eng::Ease::Linear);
  play(look, spin);
  root.add<game::Destort>().T = a.curveLife;
}

// ---------------------------------------------------------------- death and the end of the fight

void buildDeath(eng::World& w, eng::Entity& root) {
  // One spot for each pass of the loop below, the first at the centre and the others scattered
  // around it. Adding a burst means adding a spot and raising the loop's bound.
  const Vec3 spots[] = {{0, 0, 0}, {-0.8f, 0.6f, 0}, {0.7f, 0.9f, 0}, {0.3f, -0.6f, 0}, {-0.5f, -0.3f, 0}};
  for (int i = 0; i < 5; ++i) {
    auto& b = root.addChild("burst" + std::to_string(i));
    b.transform().setLocalPosition(spots[i]);
    additive(sprite(w, b, keys::explosion, layers::kEffects + 2, Vec2(1.8f)));
    auto clip = std::make_shared<eng::AnimationClip>("burst", true);
    // The bursts go off in turn, at 0, 0.15, 0.3, 0.45 and 0.6 s. All five clips get the same
    // length, which keeps this stagger when they loop.
    float start = 0.15f * float(i);
    clip->tween("", AnimProperty::ScaleX, 0.2f, 1.3f, start, 0.5f, eng::Ease::Out)
        .tween("", AnimProperty::ScaleY, 0.2f, 1.3f, start, 0.5f, eng::Ease::Out)
        .tween("", AnimProperty::ColorA, 0.0f, 1.0f, start, 0.05f)
        .tween("", AnimProperty::ColorA, 1.0f, 0.0f, start + 0.05f, 0.45f)
        .setLength(0.9f);
    play(b, clip);
  }
  // The root also gets the reference to the flash template, which links the death effect to the
  // end flash.
  auto& end = root.add<game::bossend>();
  end.a = w.assets().templates().ref(boss_paths::kEndFlash);
}

// A white flash over the whole arena, made where the template stands (the arena's centre).
void buildEndFlash(eng::World& w, eng::Entity& root) {
  // At 120 units the glow's fading rim lies far outside a view 16 units tall. Its layer, 89, is
  // above the damage numbers (50) and just below the overlay (90).
  auto& r = additive(sprite(w, root, keys::glow, layers::kOverlay - 1, Vec2(120.0f)));
  // Opacity starts at zero so that nothing shows before the clip's first step.
  r.color = Color{1, 1, 0.9f, 0};
  auto clip = std::make_shared<eng::AnimationClip>("flash", false);
  clip->tween("", AnimProperty::ColorA, 0.0f, 0.9f, 0, 0.08f).tween("", AnimProperty::ColorA, 0.9f, 0.0f, 0.08f, 0.8f);
  play(root, clip);
  // The flash takes 0.08 s to rise and 0.8 s to fade, 0.88 s in all, so the timer runs out just
  // after it has gone dark.
  root.add<game::Destort>().T = 0.9f;
}

// ---------------------------------------------------------------- the bosses

struct Clip {
  // The controller plays `a` as attackA and `b` as attackB. All three must be set before
  // bossController is called.
  std::shared_ptr<eng::AnimationClip> walk, a, b;
};

// walk while "iin" is 1; attack A on 3, attack B on 2; each attack clip plays to its end.
eng::ControllerPtr bossController(const Clip& c) {
  auto ctl = std::make_shared<eng::AnimatorController>();
  // Starts at 1, which matches neither attack condition, so a new boss walks.
  ctl->addInteger("iin", 1);
  ctl->addState("walk", c.walk);
  ctl->addState("attackA", c.a);
  ctl->addState("attackB", c.b);
  // Attacks can be entered from walk alone, so one attack cannot cut off another. Nothing here
  // sets "iin" back: if it still holds 3 when the clip has ended and walk returns, attackA starts
  // again.
  ctl->addTransition("walk", "attackA").equals("iin", 3);
  ctl->addTransition("walk", "attackB").equals("iin", 2);
  ctl->addTransition("attackA", "walk").exitTime(1.0f).duration(0.1f);
  ctl->addTransition("attackB", "walk").exitTime(1.0f).duration(0.1f);
  return ctl;
}

// The glow that lights up on the boss while it winds up: ColorA of "warn" from a plain 0.3 the moment the
// wind-up begins to full over `windUp`, so the whole wind-up reads as a warning (every wind-up is at least
// 0.5 s).
void windUpGlow(eng::AnimationClip& clip, float windUp, float end) {
  clip.tween("warn", AnimProperty::ColorA, 0.3f, 0.95f, 0, windUp)
      .tween("warn", AnimProperty::ColorA, 0.95f, 0.0f, windUp, end - windUp);
}

// Handles that bossBody passes to the boss builders. They point into the root's own tree and own
// nothing, so they are good only while that boss exists.
struct Parts {
  eng::Entity* body;
  eng::Entity* muzzle;
  game::BossSkill* skills;
};

// Root with physics and tag, shadow, animated body with its wind-up glow and emission point, life bar.
Parts bossBody(eng::World& w, eng::Entity& root, const t::BossKind& k, Color glow, Vec3 muzzleAt) {
  root.setTag(game::names::kMonsterTag);  // the skills aim at it
  auto& rb = root.add<eng::Rigidbody2D>();
  // A dynamic body can be pushed, but the large mass makes a given impulse count for little and
  // the strong drag soon stops what motion is left.
  rb.bodyType = eng::BodyType::Dynamic;
  rb.mass = 400;
  rb.linearDrag = 30;
  // The collider belongs to the root, so the bobbing, leaning and squashing of the body leave the
  // area that can be hit unchanged.
  auto& col = root.add<eng::CircleCollider2D>();
  col.radius = k.radius;
  col.layer = layers::monster(w);
  auto& touch = root.add<game::hitn>();
  touch.h = k.touchDamage;
  touch.from = "首领·冲撞";
  touch.kind = game::HurtKind::boss;
  auto& shadow = root.addChild("shadow");
  shadow.transform().setLocalPosition(Vec3(0, -k.radius * 1.1f, 0));
  sprite(w, shadow, keys::shadow, layers::kShadow, Vec2(2.6f * k.radius, k.radius)).color = Color{0, 0, 0, 0.55f};
  auto& body = root.addChild("body");
  sprite(w, body, k.sprite, layers::kMonsters + 1);
  // A child of the body, so the glow follows its pose. Its colour starts with zero opacity and
  // stays invisible until windUpGlow's tween raises it.
  auto& warn = body.addChild("warn");
  additive(sprite(w, warn, keys::glow, layers::kMonsters + 2, Vec2(3.4f * k.radius))).color = Color{glow.r, glow.g, glow.b, 0};
  // Also under the body: the point where attacks come out moves along with the pose.
  auto& muzzle = body.addChild("muzzle");
  muzzle.transform().setLocalPosition(muzzleAt);
  // Shares the body with the Animator that plays the clips. As it is not on the root, it needs an
  // explicit reference to the boss.
  auto& s = body.add<game::BossSkill>();
  s.pos = muzzle;
  s.boss = root;
  return {&body, &muzzle, &s};
}

template <class Bar>
void lifeBar(eng::World& w, eng::Entity& root, float y) {
  // Both halves hang from the root and not from the body, so the bar does not bob or tilt with the
  // walk. The fill is 0.1 narrower and 0.08 lower than the groove, which leaves a thin dark border
  // around it.
  auto& back = root.addChild("lifebar_back");
  back.transform().setLocalPosition(Vec3(0, y, 0));
  sprite(w, back, keys::barBack, layers::kHeroBar, Vec2(3.1f, 0.3f));
  auto& bar = root.addChild("lifebar");
  bar.transform().setLocalPosition(Vec3(0, y, 0));
  auto& fill = sprite(w, bar, keys::barBoss, layers::kHeroBar + 1, Vec2(3.0f, 0.22f));
  // Gives the fill the Cull shader and starts its "_cull" value at 1.
  fill.material.setKind(eng::ShaderKind::Cull);
  fill.material.setFloat("_cull", 1);
  bar.add<Bar>().a = root;  // after the boss's own component: it reads the life the boss starts with
}

template <class B>
B& behaviour(eng::World& w, eng::Entity& root, const t::BossKind& k, const Parts& p, bool dies) {
  // Copies the values the boss kinds share into a behaviour of type B; these types are unrelated
  // here and need only have the same member names. It goes on the root, while `spine` points to
  // the animated body.
  auto& b = root.add<B>();
  b.speed = k.speed;
  b.life = k.life;
  b.WDtime = k.hitSpacing;
  b.spine = *p.body;
  b.text = w.assets().templates().ref(paths::kDamageNumber);
  b.md = w.assets().load<game::MyData>(game::records::kRunState);
  // Checked at compile time, so a behaviour without a `dieeff` member still builds. `dies` then
  // decides at run time whether a type that has one gets the death effect.
  if constexpr (requires { b.dieeff; }) {
    if (dies) b.dieeff = w.assets().templates().ref(boss_paths::kDeath);
  }
  return b;
}

void buildBrute(eng::World& w, eng::Entity& root) {
  const auto& k = t::bruteBoss;
  const auto& a = t::bossAttacks;
  auto p = bossBody(w, root, k, Color::hex(0xFF3B1F), Vec3(0.6f, 0.3f, 0));
  behaviour<game::boss>(w, root, k, p, true);
  auto& tpl = w.assets().templates();
  // The slot numbers go with the clip events: "s01" is the ring, "s02" the slam and "s03" the
  // turned ring. Swapping slots here would swap the attacks in the clips below.
  p.skills->skill01 = tpl.ref(boss_paths::kRing);
  p.skills->skill02 = tpl.ref(boss_paths::kSlam);
  p.skills->skill03 = tpl.ref(boss_paths::kRingTurned);
  Clip c;
  // A heavy stomp; each pass ends the chase.
  c.walk = std::make_shared<eng::AnimationClip>("walk", true);
  // The body rocks from -3 to 3 degrees and back in 1.6 s, so the loop closes without a jump.
  // "skillend" lies 0.05 s before the end and comes once in each full pass.
  c.walk->tween("", AnimProperty::PositionY, 0, 0.12f, 0, 0.4f).tween("", AnimProperty::PositionY, 0.12f, 0, 0.4f, 0.4f)
      .tween("", AnimProperty::RotationZ, -3, 3, 0, 0.8f).tween("", AnimProperty::RotationZ, 3, -3, 0.8f, 0.8f)
      .event(1.55f, "skillend").setLength(1.6f);
  // Slam: raises the club while the three markers fill in around the hero, then pounds.
  c.a = std::make_shared<eng::AnimationClip>("slam", false);
  // The markers appear at 0.05 s and warn for 0.85 s, so they burst at 0.90 s. The body drops
  // between 0.85 and 0.97 s, so the blow and the bursts fall together.
  c.a->event(0.05f, "s02")
      .tween("", AnimProperty::ScaleY, 1.0f, 1.15f, 0, a.slamWarn, eng::Ease::Out)
      .tween("", AnimProperty::ScaleY, 1.15f, 0.88f, a.slamWarn, 0.12f, eng::Ease::In)
      .tween("", AnimProperty::ScaleY, 0.88f, 1.0f, a.slamWarn + 0.12f, 0.3f);
  windUpGlow(*c.a, a.slamWarn, a.slamWarn + 0.4f);
  // Rings: crouches and glows, then two rings of shots, the second turned half a step.
  const float ringAt = 0.65f;
  c.b = std::make_shared<eng::AnimationClip>("rings", false);
  // The crouch lasts 0.65 s, longer than the least warning of 0.4 s, and then the first ring
  // leaves. The second follows at 1.10 s. Both scales end at 1, so the body is back in its normal
  // shape for the walk.
  c.b->tween("", AnimProperty::ScaleX, 1.0f, 1.14f, 0, ringAt).tween("", AnimProperty::ScaleY, 1.0f, 0.88f, 0, ringAt)
      .tween("", AnimProperty::ScaleX, 1.14f, 1.0f, ringAt, 0.2f).tween("", AnimProperty::ScaleY, 0.88f, 1.05f, ringAt, 0.2f)
      .tween("", AnimProperty::ScaleY, 1.05f, 1.0f, ringAt + 0.2f, 0.5f)
      .event(ringAt, "s01")
      .event(ringAt + 0.45f, "s03");
  windUpGlow(*c.b, ringAt, ringAt + 0.7f);
  p.body->add<eng::Animator>().controller = bossController(c);
  lifeBar<game::BosslifePthe>(w, root, k.barY);
}

void buildDasherBody(eng::World& w, eng::Entity& root, const t::BossKind& k) {
  // Used for the plain dasher and for the stage-15 one, so changes here affect both.
  const auto& a = t::bossAttacks;
  auto p = bossBody(w, root, k, Color::hex(0x4FE8FF), Vec3(0.5f, 0, 0));
  auto& b = behaviour<game::boss1>(w, root, k, p, true);
  (void)b;
  auto& tpl = w.assets().templates();
  p.skills->skill01 = tpl.ref(boss_paths::kBurst);
  p.skills->skill02 = tpl.ref(boss_paths::kSlam);
  p.skills->skill03 = tpl.ref(boss_paths::kDashWarning);
  p.skills->skill04 = tpl.ref(boss_paths::kChargeAura);
  Clip c;
  c.walk = std::make_shared<eng::AnimationClip>("walk", true);
  c.walk->tween("", AnimProperty::PositionY, 0, 0.08f, 0, 0.25f).tween("", AnimProperty::PositionY, 0.08f, 0, 0.25f, 0.25f);
  // Charge: stands still, shows the stripe toward the hero and leans back, then dashes along it.
  const float go = a.dashWindUp, stop = a.dashWindUp + a.dashSeconds;
  c.a = std::make_shared<eng::AnimationClip>("charge", false);
  // "s04_end" carries a speed: 0 at the start halts the chase, and k.speed at 1.6 s gives it back.
  // Without the last event the boss would be left standing. The stripe comes up at once and has
  // the full 0.7 s before "s04" begins the dash.
  c.a->event(0.0f, "s04_end", 0.0f)
      .event(0.0f, "s03")
      .tween("", AnimProperty::RotationZ, 0, 14, 0, go, eng::Ease::Out)
      .tween("", AnimProperty::RotationZ, 14, -8, go, 0.12f)
      .tween("", AnimProperty::RotationZ, -8, 0, stop, 0.2f)
      .event(go, "s04", 0.0f)
      .event(stop, "s04_end", k.speed);
  windUpGlow(*c.a, go, stop);
  // Bursts: a row of marked bursts marching from it toward where the hero stood.
  const float first = 0.5f;
  c.b = std::make_shared<eng::AnimationClip>("bursts", false);
  // Events at 0.5, 0.68, 0.86 and 1.04 s place bursts 1.6 units apart. That is twice their radius
  // of 0.8, so neighbouring bursts just touch. Each warns for 0.7 s, so they go off from 1.2 to
  // 1.74 s and the last ones outlast the 1.4 s clip.
  c.b->tween("", AnimProperty::ScaleY, 1.0f, 1.12f, 0, first).tween("", AnimProperty::ScaleY, 1.12f, 1.0f, first, 0.3f)
      .event(first, "s05", -1.6f)
      .event(first + 0.18f, "s06", -3.2f)
      .event(first + 0.36f, "s06", -4.8f)
      .event(first + 0.54f, "s06", -6.4f)
      .setLength(first + 0.9f);
  windUpGlow(*c.b, first, first + 0.5f);
  p.body->add<eng::Animator>().controller = bossController(c);
  lifeBar<game::BosslifePthe1>(w, root, k.barY);
}

// The stage-15 dasher: twenty seconds in, it heals once.
void buildBoss15(eng::World& w, eng::Entity& root) {
  buildDasherBody(w, root, t::dasherBoss);
  // The heal has a child of its own beside the body and reads the same run record as the boss
  // behaviour. Everything else is the plain dasher.
  auto& heal = root.addChild("heal");
  auto& h = heal.add<game::AddBossLife>();
  h.t = 20;
  h.md = w.assets().load<game::MyData>(game::records::kRunState);
}

void buildCaster(eng::World& w, eng::Entity& root) {
  const auto& k = t::casterBoss;
  auto p = bossBody(w, root, k, Color::hex(0xFF5AC8), Vec3(0.3f, 0.6f, 0));
  // The last argument is false, so this boss gets no death effect from here.
  behaviour<game::boss2>(w, root, k, p, false);
  auto& tpl = w.assets().templates();
  p.skills->skill01 = tpl.ref(boss_paths::kHoming);
  p.skills->skill02 = tpl.ref(boss_paths::kSlam);
  p.skills->skill03 = tpl.ref(boss_paths::kBoomerang);
  Clip c;
  c.walk = std::make_shared<eng::AnimationClip>("hover", true);
  c.walk->tween("", AnimProperty::PositionY, 0, 0.2f, 0, 0.5f).tween("", AnimProperty::PositionY, 0.2f, 0, 0.5f, 0.5f);
  // Homing volley: raises its wings and glows, then five shots that curl toward the hero.
  const float cast = 0.6f;
  c.a = std::make_shared<eng::AnimationClip>("volley", false);
  // The wings are widest at 0.6 s, just when the volley leaves and the glow peaks.
  c.a->tween("", AnimProperty::ScaleX, 1.0f, 1.15f, 0, cast).tween("", AnimProperty::ScaleX, 1.15f, 1.0f, cast, 0.3f)
      .event(cast, "s01")
      .setLength(cast + 0.6f);
  windUpGlow(*c.a, cast, cast + 0.4f);
  // Blades: markers around the hero first, then three returning blades.
  c.b = std::make_shared<eng::AnimationClip>("blades", false);
  // The markers come at 0.05 s and burst at 0.90 s, while the blades leave at 0.5, 0.75 and 1.0 s,
  // so the hero has to avoid both at once. The glow peaks with the first blade.
  c.b->event(0.05f, "s02")
      .tween("", AnimProperty::RotationZ, 0, -10, 0, 0.5f)
      .tween("", AnimProperty::RotationZ, -10, 0, 0.5f, 0.6f)
      .event(0.5f, "s03")
      .event(0.75f, "s03")
      .event(1.0f, "s03")
      .setLength(1.4f);
  windUpGlow(*c.b, 0.5f, 1.1f);
  p.body->add<eng::Animator>().controller = bossController(c);
}

}  // namespace

// Speed times dash time is the distance covered; the extra unit equals the dasher's collider
// radius, so the stripe also reaches the front edge of its body.
float boss1DashReach() { return boss1DashSpeed() * t::bossAttacks.dashSeconds + 1.0f; }
// Taken from the behaviour itself, so the stripe grows or shrinks with the real dash speed.
float boss1DashSpeed() { return game::boss1::kDashSpeed; }

bool buildBoss(eng::World& world, eng::Entity& e, std::string_view path) {
  if (path == boss_paths::kBrute) buildBrute(world, e);
  else if (path == boss_paths::kDasher) buildDasherBody(world, e, t::dasherBoss);
  else if (path == boss_paths::kBoss15) buildBoss15(world, e);
  else if (path == boss_paths::kCaster) buildCaster(world, e);
  else return false;
  return true;
}

bool buildBossAttack(eng::World& world, eng::Entity& e, std::string_view path) {
  const auto& a = t::bossAttacks;
  if (path == boss_paths::kSlam)
    buildMarkedBurst(world, e, a.slamWarn, a.slamBurst, a.slamRadius, a.slamDamage, {"首领·重击", game::HurtKind::boss});
  else if (path == boss_paths::kBurst)
    buildMarkedBurst(world, e, a.burstWarn, a.slamBurst, 0.8f, a.burstDamage, {"首领·爆裂", game::HurtKind::boss});
  else if (path == boss_paths::kRing)
    buildRing(world, e, a.ringShots, 0, keys::bulletPurple, Color::hex(0xFFB0B0));
  else if (path == boss_paths::kRingTurned)
    buildRing(world, e, a.ringShots, 180.0f / float(a.ringShots), keys::bulletPurple, Color::hex(0xFFB0B0));
  else if (path == boss_paths::kChargeAura) buildChargeAura(world, e);
  else if (path == boss_paths::kDashWarning) buildDashWarning(world, e);
  else if (path == boss_paths::kHoming) buildHomingVolley(world, e);
  else if (path == boss_paths::kBoomerang) buildBoomerang(world, e);
  else return false;
  return true;
}

void registerBossTemplates(eng::World& world) {
  auto& tp = world.assets().templates();
  for (const char* path : {boss_paths::kBrute, boss_paths::kDasher, boss_paths::kBoss15, boss_paths::kCaster})
    tp.add(path, [&world, path](eng::Entity& e) { buildBoss(world, e, path); });
  for (const char* path : boss_paths::kAttacks)
    tp.add(path, [&world, path](eng::Entity& e) { buildBossAttack(world, e, path); });
  tp.add(boss_paths::kDeath, [&world](eng::Entity& e) { buildDeath(world, e); });
  tp.add(boss_paths::kEndFlash, [&world](eng::Entity& e) { buildEndFlash(world, e); });
}

}  // namespace content
