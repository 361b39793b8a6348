// The seven weapon skills, six levels each, and the placeholder N. Each skill object is tagged "skill" and is
// made only from the emitter, aimer, mover, beam and lifetime parts plus particle systems; damage comes from
// the `hit` on the entity whose particles touch a monster. Level 6 is a bonus tier beyond the cards.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "content/battle/battle_content.h"
#include "content/sprites.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/geometry.h"
#include "content/art/sprite_keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/battle/skills/Destort.h"
#include "game/battle/experience/experience.h"
#include "game/battle/hero/hit.h"
#include "game/battle/skills/skill_parts.h"
#include "game/battle/skills/weapon_book.h"
#include "game/data/MyData.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// ---------------------------------------------------------------- tuning, one table per skill
// Each level should read as a visible step (more, bigger, faster) and bring about a quarter more damage
// per second than the last, as crowdPerSecond below reckons it (the growth is held to 15-40 % a level).
// Across the weapons the tables are balanced with the bot at stage 10, all seven at one level
// (huoyan-pacing --stage 10 --weapons L): none should deal more than 30 % or less than 6 % of the damage,
// with the attack total at 0 (every hit's base counts) and at a level-20 hero's (then the number of
// monsters a weapon reaches first decides its share, as nearly every hit kills). So a weapon that reaches
// far (darts, stones) hits seldom and hard, and what stays near the hero (wheel, poison) hits often and light.

struct FlameLevel {
  float interval;  // seconds between bursts (the cooldown upgrade takes 0.2 s off per level, to 0.5 s)
  int damage;
  float angle;     // cone half-angle, degrees
  float speed, rate, life, size;
};
constexpr std::array<FlameLevel, 6> kFlame = {{{1.2f, 3, 16, 7.5f, 60, 0.5f, 0.55f},
                                              {1.1f, 3, 20, 7.5f, 75, 0.52f, 0.6f},
                                              {1.05f, 3, 25, 8.0f, 90, 0.55f, 0.65f},
                                              {1.05f, 4, 25, 8.0f, 105, 0.56f, 0.7f},
                                              {0.95f, 4, 30, 8.0f, 125, 0.58f, 0.78f},
                                              {0.9f, 5, 30, 8.5f, 160, 0.6f, 0.9f}}};

struct DartLevel {
  float interval;
  int damage;
  int darts;      // per volley, each toward its own monster
  int pierce;     // monsters one dart cuts before it is spent
  float speed;
  bool launcher;  // a turret that turns toward the nearest monster
};
constexpr std::array<DartLevel, 6> kDarts = {{{3.6f, 7, 2, 3, 6.5f, false},
                                             {3.5f, 7, 2, 4, 6.5f, false},
                                             {3.4f, 8, 3, 3, 7.0f, false},
                                             {3.4f, 8, 3, 4, 7.0f, true},
                                             {3.3f, 10, 3, 4, 7.5f, true},
                                             {3.3f, 10, 4, 4, 8.0f, true}}};

struct MissileLevel {
  float interval;
  int damage;
  int missiles;
  float speed;
  float blast;  // radius of the explosion, units
};
// The first salvo bursts within three seconds of the skill's arrival (interval plus flight).
constexpr std::array<MissileLevel, 6> kMissile = {{{2.1f, 4, 2, 5.5f, 1.2f},
                                                   {2.0f, 5, 2, 6.0f, 1.25f},
                                                   {1.9f, 5, 2, 6.5f, 1.5f},
                                                   {1.8f, 6, 2, 7.0f, 1.6f},
                                                   {1.7f, 7, 2, 7.5f, 1.75f},
                                                   {1.6f, 8, 2, 8.5f, 2.0f}}};
constexpr float kMissileFlight = 0.8f;  // seconds before it bursts

struct WheelLevel {
  int blades;
  float reach, orbit;   // how far out the blades spiral, units; orbit in degrees per second
  int damage;
  float cycle, uptime;  // a new set of blades every `cycle` s (one second less per cooldown level)
};
// The blades start close (a monster pressed against the hero stands 0.77 from its middle and reaches 1.2,
// and a blade's inner edge, kWheelStart less kWheelReach, is inside that) and spiral out to `reach` over
// their uptime, so the wheel cuts what hugs the hero and then the ring the crowd keeps around it.
constexpr std::array<WheelLevel, 6> kWheel = {{{3, 3.6f, 200, 4, 4.0f, 3.0f},
                                              {3, 3.9f, 220, 5, 4.0f, 3.0f},
                                              {3, 4.2f, 260, 5, 3.8f, 3.2f},
                                              {4, 4.4f, 260, 5, 3.8f, 3.2f},
                                              {4, 4.6f, 280, 6, 3.8f, 3.3f},
                                              {5, 5.0f, 280, 6, 3.8f, 3.3f}}};
constexpr float kWheelStart = 0.9f;
constexpr float kWheelReach = 0.5f;  // a blade's touch radius

struct HaloLevel {
  float interval;
  int damage;
  int beams;  // 1: hero to nearest; 2: and on to the next; 3: and the next again (every level chains three)
};
constexpr std::array<HaloLevel, 6> kHalo = {
    {{1.8f, 6, 3}, {1.6f, 7, 3}, {1.4f, 8, 3}, {1.2f, 9, 3}, {1.0f, 10, 3}, {0.8f, 11, 3}}};

struct PoisonLevel {
  float interval;
  float pools;    // per wave (rounded up)
  float scatter;  // half-width of the area they land in
  int damage;
  float poolLife, size;
};
constexpr std::array<PoisonLevel, 6> kPoison = {{{2.6f, 3.0f, 2.5f, 2, 3.0f, 1.1f},
                                                {2.5f, 3.0f, 2.8f, 2, 3.4f, 1.2f},
                                                {2.5f, 4.0f, 3.0f, 2, 3.4f, 1.2f},
                                                {2.3f, 4.0f, 3.2f, 2, 3.6f, 1.4f},
                                                {2.3f, 5.0f, 3.5f, 2, 3.6f, 1.5f},
                                                {2.1f, 6.0f, 4.0f, 2, 3.6f, 1.5f}}};

struct StoneLevel {
  float interval;
  int damage;
  int stones;  // around the nearest monster
  float blast;
};
constexpr std::array<StoneLevel, 6> kStone = {
    {{2.35f, 8, 2, 1.2f}, {2.35f, 9, 2, 1.4f}, {2.25f, 12, 2, 1.4f}, {2.15f, 12, 2, 1.6f}, {2.05f, 14, 2, 1.7f}, {1.9f, 15, 2, 1.9f}}};
constexpr float kStoneFall = 0.35f;

// ---------------------------------------------------------------- building blocks

eng::LayerMask monsters(eng::World& w) { return eng::layerBit(layers::monster(w)); }

// A particle system whose particles hurt the monsters they touch, drawn with `key`.
eng::ParticleSystem& hurtingParticles(eng::World& w, eng::Entity& e, int weapon, const char* key, int damage,
                                      float particleRadius, float lifetimeLoss) {
  auto& ps = e.add<eng::ParticleSystem>();
  ps.collision.enabled = true;
  ps.collision.collidesWith = monsters(w);
  ps.collision.radius = particleRadius;
  ps.collision.lifetimeLoss = lifetimeLoss;
  auto& r = e.add<eng::ParticleRenderer>();
  r.sprite = w.assets().sprite(key);
  r.sortingOrder = layers::kProjectiles;
  r.material.setKind(eng::ShaderKind::Additive);
  auto& h = e.add<game::hit>();
  h.hit1 = damage;
  h.skill = static_cast<std::int8_t>(weapon);
  return ps;
}

// A trail left behind a moving shot: still particles from a small circle, forty a second, staying where
// they were shed and fading.
struct Trail {
  float lifetime, size, radius;
  Color colour;
};
void trail(eng::ParticleSystem& ps, const Trail& t) {
  ps.main.startLifetime = t.lifetime;
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = t.size;
  ps.main.simulationSpace = eng::SimulationSpace::World;
  ps.emission.rateOverTime = 40;
  ps.shape.type = eng::ShapeType::Circle;
  ps.shape.radius = t.radius;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = eng::Gradient::fadeOut(t.colour);
}

// One burst from a small circle, after `delay` seconds, that flies out and fades: blasts and impacts.
struct Burst {
  float delay, lifetime;
  eng::FloatRange speed, size;
  int count;
  Color colour;
};
void burstOnce(eng::ParticleSystem& ps, const Burst& b) {
  ps.main.looping = false;
  ps.main.duration = 0.3f;
  ps.main.startDelay = b.delay;
  ps.main.startLifetime = b.lifetime;
  ps.main.startSpeed = b.speed;
  ps.main.startSize = b.size;
  ps.main.simulationSpace = eng::SimulationSpace::World;
  ps.emission.rateOverTime = 0;
  ps.emission.bursts = {eng::Burst{0.0f, b.count}};
  ps.shape.type = eng::ShapeType::Circle;
  ps.shape.radius = 0.15f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = eng::Gradient::fadeOut(b.colour);
}

eng::Animator& loop(eng::Entity& e, AnimProperty p, float from, float to, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>("loop", true);
  clip->tween("", p, from, to, 0, seconds, eng::Ease::Linear);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addState("loop", clip);
  auto& a = e.add<eng::Animator>();
  a.controller = c;
  return a;
}

eng::Animator& once(eng::Entity& e, std::shared_ptr<eng::AnimationClip> clip) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->addState("once", std::move(clip));
  auto& a = e.add<eng::Animator>();
  a.controller = c;
  return a;
}

std::string path(const char* skill, int level) { return std::string("skills/") + skill + "/" + std::to_string(level); }
std::string part(const char* skill, int level, const char* piece) { return path(skill, level) + "/" + piece; }

// ---------------------------------------------------------------- 火焰 flame

void buildFlameTongue(eng::World& w, eng::Entity& root, const FlameLevel& t) {
  root.add<game::fire>();
  root.add<game::skillsize>();
  auto& ps = hurtingParticles(w, root, game::MyData::火焰, keys::flame, t.damage, 0.22f, 0.0f);
  ps.main.duration = 0.45f;
  ps.main.looping = false;
  ps.main.startLifetime = t.life;
  ps.main.startSpeed = eng::FloatRange(t.speed * 0.8f, t.speed);
  ps.main.startSize = eng::FloatRange(t.size * 0.8f, t.size);
  ps.main.startRotation = eng::FloatRange(-20, 20);
  ps.main.simulationSpace = eng::SimulationSpace::World;
  ps.emission.rateOverTime = t.rate;
  ps.shape.type = eng::ShapeType::Cone;
  ps.shape.axis = eng::EmitAxis::Forward;
  ps.shape.angle = t.angle;
  ps.shape.radius = 0.15f;
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.size = eng::Curve{{0, 0.6f}, {0.4f, 1.2f}, {1, 1.6f}};
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = eng::Gradient{{0, Color::hex(0xFFF0A0)}, {0.4f, Color::hex(0xFF8A2A)},
                                             {1, Color::hex(0xC02010, 0.0f)}};
  root.add<game::Destort>().T = 0.45f + t.life;
}

void buildFlame(eng::World& w, eng::Entity& root, int level) {
  const auto& t = kFlame[level - 1];
  root.setTag("skill");
  auto& j = root.add<game::jig>();
  j.time = t.interval;
  j.b = w.assets().templates().ref(part("flame", level, "tongue"));
}

// ---------------------------------------------------------------- 飞标 darts

// A dart's edge: a spark that outlives the dart, so that its life is spent only by cuts (a cut takes a
// 1/pierce share of it, a little more so that the last cut ends it whatever its age).
constexpr float kDartEdgeLife = 60.0f;
constexpr float kDartFlight = 0.9f;  // seconds a dart flies

void buildDartVolley(eng::World& w, eng::Entity& root, const DartLevel& t) {
  for (int i = 0; i < t.darts; ++i) {
    auto& dart = root.addChild("dart" + std::to_string(i));
    dart.transform().setLocalPosition(Vec3(0.15f * float(i % 3) - 0.15f, 0.12f * float(i / 3), 0));
    dart.add<game::xfff>().speed = t.speed;
    auto& body = dart.addChild("star");
    sprite(w, body, keys::dart, layers::kProjectiles + 1);
    loop(body, AnimProperty::RotationZ, 0, -720, 0.6f);
    // The star's edge is what cuts: one spark that travels with it and is spent after `pierce` monsters.
    // It lives far longer than the dart, so only the cuts wear it out.
    auto& edge = hurtingParticles(w, dart, game::MyData::飞标, keys::spark, t.damage, 0.3f, 1.005f / float(t.pierce));
    edge.main.looping = false;
    edge.main.duration = 0.1f;
    edge.main.startLifetime = kDartEdgeLife;
    edge.main.startSpeed = 0.0f;
    edge.main.startSize = 0.45f;
    edge.main.simulationSpace = eng::SimulationSpace::Local;
    edge.emission.rateOverTime = 0;
    edge.emission.bursts = {eng::Burst{0.0f, 1}};
    edge.shape.enabled = false;
    // And a short trail of sparks behind it, looks only.
    auto& sparks = dart.addChild("trail");
    auto& ts = sparks.add<eng::ParticleSystem>();
    trail(ts, Trail{0.2f, 0.35f, 0.12f, Color::hex(0xBFE8FF)});
    auto& tr = sparks.add<eng::ParticleRenderer>();
    tr.sprite = w.assets().sprite(keys::spark);
    tr.sortingOrder = layers::kProjectiles;
    tr.material.setKind(eng::ShaderKind::Additive);
    dart.add<game::Destort>().T = kDartFlight;
  }
  root.add<game::Destort>().T = kDartFlight + 0.1f;
}

void buildDarts(eng::World& w, eng::Entity& root, int level) {
  const auto& t = kDarts[level - 1];
  root.setTag("skill");
  auto& f = root.add<game::ffire_skill>();
  f.time = t.interval;
  f.b = w.assets().templates().ref(part("darts", level, "volley"));
  if (t.launcher) {
    // A small turret over the hero's shoulder, always turned toward the nearest monster.
    auto& turret = root.addChild("launcher");
    turret.transform().setLocalPosition(Vec3(0, 0.9f, 0));
    turret.add<game::lookat2d>();
    sprite(w, turret, keys::dart, layers::kProjectiles, Vec2(0.35f));
  }
}

// ---------------------------------------------------------------- 导弹 missile

void buildMissileSalvo(eng::World& w, eng::Entity& root, const MissileLevel& t) {
  for (int i = 0; i < t.missiles; ++i) {
    auto& m = root.addChild("missile" + std::to_string(i));
    m.transform().setLocalPosition(Vec3(0, 0.35f * float(i) - 0.17f * float(t.missiles - 1), 0));
    m.add<game::jig1>();
    m.add<game::jianqi>().speed = t.speed * (1.0f - 0.06f * float(i));
    sprite(w, m, keys::missile, layers::kProjectiles + 1);
    // Smoke behind it: looks only.
    auto& smoke = m.add<eng::ParticleSystem>();
    smoke.main.startLifetime = 0.4f;
    smoke.main.startSpeed = 0.3f;
    smoke.main.startSize = 0.3f;
    smoke.main.simulationSpace = eng::SimulationSpace::World;
    smoke.emission.rateOverTime = 30;
    smoke.shape.type = eng::ShapeType::Circle;
    smoke.shape.radius = 0.05f;
    smoke.colorOverLifetime.enabled = true;
    smoke.colorOverLifetime.color = eng::Gradient::fadeOut(Color{1, 1, 1, 0.5f});
    auto& sr = m.add<eng::ParticleRenderer>();
    sr.sprite = w.assets().sprite(keys::smoke);
    sr.sortingOrder = layers::kProjectiles;
    // The hot exhaust burns what the missile flies through: it bursts at a fixed range, and a monster
    // nearer than that would otherwise see it pass harmlessly.
    auto& flare = m.addChild("flare");
    auto& fp = hurtingParticles(w, flare, game::MyData::导弹, keys::spark, std::max(1, t.damage / 2), 0.3f, 1.0f);
    trail(fp, Trail{0.15f, 0.3f, 0.05f, Color::hex(0xFFC070)});
    // The burst at the end of its flight: the blast hurts.
    auto& blast = m.addChild("blast");
    auto& ps = hurtingParticles(w, blast, game::MyData::导弹, keys::explosion, t.damage, 0.3f, 0.0f);
    burstOnce(ps, {kMissileFlight, 0.3f, {t.blast * 2.0f, t.blast * 3.3f}, {0.5f, 0.9f}, 28, Color::hex(0xFFE9A0)});
    ps.colorOverLifetime.color = eng::Gradient{{0, Color::hex(0xFFE9A0)}, {1, Color::hex(0xFF4A10, 0.0f)}};
  }
  root.add<game::Destort>().T = kMissileFlight + 0.45f;
}

void buildMissile(eng::World& w, eng::Entity& root, int level) {
  const auto& t = kMissile[level - 1];
  root.setTag("skill");
  auto& j = root.add<game::jig>();
  j.time = t.interval;
  j.b = w.assets().templates().ref(part("missile", level, "salvo"));
}

// ---------------------------------------------------------------- 飞轮 wheel

void buildWheel(eng::World& w, eng::Entity& root, int level) {
  const auto& t = kWheel[level - 1];
  root.setTag("skill");
  auto& ps = hurtingParticles(w, root, game::MyData::飞轮, keys::wheel, t.damage, kWheelReach, 0.0f);
  ps.main.duration = t.cycle;
  ps.main.looping = true;
  ps.main.startLifetime = t.uptime;
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 0.9f;
  ps.main.simulationSpace = eng::SimulationSpace::Local;
  ps.emission.rateOverTime = 0;
  ps.emission.bursts = {eng::Burst{0.0f, t.blades}};
  ps.shape.type = eng::ShapeType::Circle;
  ps.shape.radius = kWheelStart;
  ps.shape.radiusThickness = 0.0f;
  ps.velocityOverLifetime.enabled = true;
  ps.velocityOverLifetime.orbital = t.orbit;
  ps.velocityOverLifetime.radial = (t.reach - kWheelStart) / t.uptime;
  ps.rotationOverLifetime.enabled = true;
  ps.rotationOverLifetime.angularVelocity = -900.0f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = eng::Gradient{{0, Color{1, 1, 1, 0}}, {0.08f, Color{}}, {0.9f, Color{}}, {1, Color{1, 1, 1, 0}}};
  root.add<game::LengQUe>();
  // The ring the blades spin out of flashes once and fades away.
  auto& ring = root.addChild("ring");
  additive(sprite(w, ring, keys::shockRing, layers::kEffects, Vec2(2 * kWheelStart))).color = Color::hex(0xA8E8FF, 0.7f);
  ring.add<game::Destort_f>().T = 0.35f;
}

// ---------------------------------------------------------------- 光圈 halo (chain lightning)

void buildBeam(eng::World& w, eng::Entity& root, int damage, int num, int start) {
  if (start < 0) {
    root.add<game::Shandian1>().num = num;
  } else {
    auto& s = root.add<game::Shandian2>();
    s.num = num;
    s.start_ = start;
  }
  auto& bolt = root.addChild("bolt");
  auto& line = bolt.add<eng::LineRenderer>();
  line.useWorldSpace = false;
  line.positions[0] = Vec3(0, 0, 0);
  line.positions[1] = Vec3(0, 0, 1);
  line.width = 0.3f;
  line.sprite = w.assets().sprite(keys::lightning);
  line.sortingOrder = layers::kEffects;
  line.material.setKind(eng::ShaderKind::Additive);
  line.color = Color::hex(0xB8E6FF);
  // A burst where it lands: the sparks that touch the target deal the damage.
  auto& strike = root.addChild("strike");
  strike.transform().setLocalPosition(Vec3(0, 0, 1));
  auto& ps = hurtingParticles(w, strike, game::MyData::光圈, keys::spark, damage, 0.35f, 0.0f);
  // The beam is stretched only once its start has run: wait a frame or two before the sparks fly.
  burstOnce(ps, {0.03f, 0.22f, {1.0f, 3.0f}, {0.3f, 0.55f}, 14, Color::hex(0xDDF4FF)});
  // The beam looks along its length, so its own x and y stand out of the play plane: the sparks fly in the
  // plane of its length and its up axis, which always lies flat. The length stretches the circle, so it is
  // kept small.
  ps.shape.axis = eng::EmitAxis::Forward;
  ps.shape.radius = 0.04f;
  root.add<game::Destort>().T = 0.3f;
}

void buildHalo(eng::World& w, eng::Entity& root, int level) {
  const auto& t = kHalo[level - 1];
  root.setTag("skill");
  auto& s = root.add<game::ShanDian>();
  s.daley = t.interval;
  s.a = w.assets().templates().ref(part("halo", level, "beam1"));
  if (t.beams >= 2) s.b = w.assets().templates().ref(part("halo", level, "beam2"));
  if (t.beams >= 3) s.c = w.assets().templates().ref(part("halo", level, "beam3"));
  // The crackling ring around the hero that the bolts leap from.
  auto& ring = root.addChild("ring");
  auto& r = additive(sprite(w, ring, keys::halo, layers::kShadow + 1, Vec2(1.4f + 0.08f * float(level))));
  r.color = Color::hex(0x9FD8FF, 0.55f);
  loop(ring, AnimProperty::RotationZ, 0, 360, 3.0f);
}

// ---------------------------------------------------------------- 毒圈 poison

void buildPoisonPool(eng::World& w, eng::Entity& root, const PoisonLevel& t) {
  auto& pool = root.addChild("pool");
  auto& pr = sprite(w, pool, keys::poisonPool, layers::kPickups + 1, Vec2(1.6f, 1.1f) * t.size);
  pr.color = Color{1, 1, 1, 0.85f};
  auto fade = std::make_shared<eng::AnimationClip>("fade", false);
  fade->tween("", AnimProperty::ScaleX, 0.3f, 1.0f, 0, 0.25f, eng::Ease::Out)
      .tween("", AnimProperty::ScaleY, 0.3f, 1.0f, 0, 0.25f, eng::Ease::Out)
      .tween("", AnimProperty::ColorA, 0.85f, 0.85f, 0, t.poolLife - 0.5f)
      .tween("", AnimProperty::ColorA, 0.85f, 0.0f, t.poolLife - 0.5f, 0.5f);
  once(pool, fade);
  auto& ps = hurtingParticles(w, root, game::MyData::毒圈, keys::bubble, t.damage, 0.25f, 0.0f);
  ps.main.startLifetime = eng::FloatRange(0.6f, 1.0f);
  ps.main.startSpeed = eng::FloatRange(0.2f, 0.5f);
  ps.main.startSize = eng::FloatRange(0.2f, 0.35f);
  ps.main.simulationSpace = eng::SimulationSpace::World;
  ps.emission.rateOverTime = 10 * t.size;  // a monster standing in a pool is touched a few times a second
  ps.shape.type = eng::ShapeType::Circle;
  ps.shape.radius = 0.65f * t.size;
  ps.velocityOverLifetime.enabled = true;
  ps.velocityOverLifetime.linear = Vec2(0, 0.4f);
  ps.velocityOverLifetime.space = eng::SimulationSpace::World;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = eng::Gradient{{0, Color::hex(0xB6FF6A)}, {1, Color::hex(0x3FAF2A, 0.0f)}};
  root.add<game::Destort>().T = t.poolLife;
}

void buildPoison(eng::World& w, eng::Entity& root, int level) {
  const auto& t = kPoison[level - 1];
  root.setTag("skill");
  auto& d = root.add<game::du>();
  d.ins = t.interval;
  d.r = t.pools;
  d.r1 = t.scatter;
  d.a = w.assets().templates().ref(part("poison", level, "pool"));
}

// ---------------------------------------------------------------- 石弹 stone

void buildStoneCluster(eng::World& w, eng::Entity& root, const StoneLevel& t) {
  root.add<game::jianyu>();
  const Vec3 offsets[] = {Vec3(0, 0, 0), Vec3(0.9f, 0.4f, 0), Vec3(-0.8f, 0.5f, 0), Vec3(0.2f, -0.9f, 0)};
  for (int i = 0; i < t.stones; ++i) {
    auto& spot = root.addChild("stone" + std::to_string(i));
    spot.transform().setLocalPosition(offsets[i]);
    // The shadow grows where the stone will land: the drop is seen coming.
    auto& shadow = spot.addChild("shadow");
    sprite(w, shadow, keys::shadow, layers::kShadow).color = Color{0, 0, 0, 0.5f};
    auto grow = std::make_shared<eng::AnimationClip>("grow", false);
    grow->tween("", AnimProperty::ScaleX, 0.3f, 1.1f, 0, kStoneFall).tween("", AnimProperty::ScaleY, 0.3f, 1.1f, 0, kStoneFall);
    once(shadow, grow);
    auto& rock = spot.addChild("rock");
    sprite(w, rock, keys::stone, layers::kProjectiles + 2);
    auto fall = std::make_shared<eng::AnimationClip>("fall", false);
    fall->tween("", AnimProperty::PositionY, 3.5f, 0.0f, 0, kStoneFall, eng::Ease::In)
        .tween("", AnimProperty::ColorA, 1.0f, 1.0f, 0, kStoneFall + 0.2f)
        .tween("", AnimProperty::ColorA, 1.0f, 0.0f, kStoneFall + 0.2f, 0.25f);
    once(rock, fall);
    auto& impact = spot.addChild("impact");
    auto& ps = hurtingParticles(w, impact, game::MyData::石弹, keys::dust, t.damage, 0.3f, 0.0f);
    burstOnce(ps, {kStoneFall, 0.3f, {t.blast * 2.0f, t.blast * 3.0f}, {0.4f, 0.7f}, 22, Color::hex(0xE8D2A8)});
    impact.get<eng::ParticleRenderer>()->material.setKind(eng::ShaderKind::Default);
  }
  root.add<game::Destort>().T = kStoneFall + 0.6f;
}

void buildStone(eng::World& w, eng::Entity& root, int level) {
  const auto& t = kStone[level - 1];
  root.setTag("skill");
  auto& j = root.add<game::jig>();
  j.time = t.interval;
  j.b = w.assets().templates().ref(part("stone", level, "cluster"));
}

// ---------------------------------------------------------------- what each level brings, in words

// The changes from one level to the next, the ones a player sees first, at most three.
class Adds {
 public:
  Adds& more(int before, int after, const char* what) {
    if (after > before) add(std::string(what) + " +" + std::to_string(after - before));
    return *this;
  }
  Adds& damage(int before, int after) { return more(before, after, "伤害"); }
  Adds& faster(float before, float after) {
    if (after < before - 0.001f) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "冷却 -%g 秒", double(std::round((before - after) * 100.0f) / 100.0f));
      add(buf);
    }
    return *this;
  }
  Adds& when(bool changed, const char* words) {
    if (changed) add(words);
    return *this;
  }
  std::string str() const {
    std::string out;
    for (std::size_t i = 0; i < parts_.size() && i < 3; ++i) out += (i ? "，" : "") + parts_[i];
    return out.empty() ? "更强" : out;
  }

 private:
  void add(std::string p) { parts_.push_back(std::move(p)); }
  std::vector<std::string> parts_;
};

template <class Row, class Words>
void describe(game::WeaponBook& book, int weapon, const Row& rows, Words words) {
  for (int level = 1; level <= 6; ++level) {
    auto& l = book.at(weapon, level);
    const auto& t = rows[level - 1];
    l.damage = t.damage;
    if (level == 1) {
      l.adds = "新武器";
      continue;
    }
    Adds a;
    words(a, rows[level - 2], t);
    l.adds = a.str();
  }
}

void fillWeaponBook(game::WeaponBook& book) {
  using game::MyData;
  describe(book, MyData::火焰, kFlame, [](Adds& a, const FlameLevel& p, const FlameLevel& t) {
    a.damage(p.damage, t.damage).faster(p.interval, t.interval).when(t.angle > p.angle, "火舌更宽");
  });
  describe(book, MyData::飞标, kDarts, [](Adds& a, const DartLevel& p, const DartLevel& t) {
    a.more(p.darts, t.darts, "飞标").more(p.pierce, t.pierce, "穿透").damage(p.damage, t.damage);
    a.when(t.launcher && !p.launcher, "加装炮台").faster(p.interval, t.interval);
  });
  describe(book, MyData::导弹, kMissile, [](Adds& a, const MissileLevel& p, const MissileLevel& t) {
    a.more(p.missiles, t.missiles, "导弹").damage(p.damage, t.damage).when(t.blast > p.blast, "爆炸更大");
  });
  describe(book, MyData::飞轮, kWheel, [](Adds& a, const WheelLevel& p, const WheelLevel& t) {
    a.more(p.blades, t.blades, "刀刃").damage(p.damage, t.damage).when(t.reach > p.reach, "范围更大");
    a.when(t.orbit > p.orbit, "转得更快").faster(p.cycle, t.cycle);
  });
  describe(book, MyData::光圈, kHalo, [](Adds& a, const HaloLevel& p, const HaloLevel& t) {
    a.more(p.beams, t.beams, "连锁").damage(p.damage, t.damage).faster(p.interval, t.interval);
  });
  describe(book, MyData::毒圈, kPoison, [](Adds& a, const PoisonLevel& p, const PoisonLevel& t) {
    a.when(std::ceil(t.pools) > std::ceil(p.pools), "毒池更多").damage(p.damage, t.damage).when(t.size > p.size, "毒池更大");
    a.faster(p.interval, t.interval);
  });
  describe(book, MyData::石弹, kStone, [](Adds& a, const StoneLevel& p, const StoneLevel& t) {
    a.more(p.stones, t.stones, "石弹").damage(p.damage, t.damage).when(t.blast > p.blast, "冲击更大");
  });
  for (int level = 1; level <= 6; ++level) {
    book.at(MyData::火焰, level).interval = kFlame[level - 1].interval;
    book.at(MyData::飞标, level).interval = kDarts[level - 1].interval;
    book.at(MyData::导弹, level).interval = kMissile[level - 1].interval;
    book.at(MyData::飞轮, level).interval = kWheel[level - 1].cycle;
    book.at(MyData::光圈, level).interval = kHalo[level - 1].interval;
    book.at(MyData::毒圈, level).interval = kPoison[level - 1].interval;
    book.at(MyData::石弹, level).interval = kStone[level - 1].interval;
  }
}

}  // namespace

float crowdPerSecond(int entry, int level) {
  if (level < 1 || level > 6) return 0;
  const auto i = std::size_t(level - 1);
  using game::MyData;
  switch (entry) {
    case MyData::火焰: {  // a wider tongue catches more of what stands before it
      const auto& t = kFlame[i];
      return float(t.damage) * t.angle / kFlame[0].angle / t.interval;
    }
    case MyData::飞标: {  // every dart spends its cuts; the emitter fires up to a second early
      const auto& t = kDarts[i];
      return float(t.damage * t.darts * t.pierce) / std::max(t.interval - 1.0f, 0.5f);
    }
    case MyData::导弹: {  // a blast at the crowd's edge catches in proportion to its radius
      const auto& t = kMissile[i];
      return float(t.damage * t.missiles) * t.blast / t.interval;
    }
    case MyData::飞轮: {  // a blade passes over each monster in its ring once a turn, while it is out
      const auto& t = kWheel[i];
      return float(t.blades * t.damage) * t.orbit / 360.0f * t.uptime / t.cycle;
    }
    case MyData::光圈: {  // every beam finds a target
      const auto& t = kHalo[i];
      return float(t.damage * t.beams) / t.interval;
    }
    case MyData::毒圈: {  // pools on the ground at once, by their width
      const auto& t = kPoison[i];
      return float(t.damage) * std::ceil(t.pools) * t.size * t.poolLife / t.interval;
    }
    case MyData::石弹: {
      const auto& t = kStone[i];
      return float(t.damage * t.stones) * t.blast / t.interval;
    }
    default: return 0;
  }
}

const char* const kSkillNames[7] = {"flame", "darts", "missile", "wheel", "halo", "poison", "stone"};

std::string skillTemplatePath(int entry, int level) { return path(kSkillNames[entry], level); }

void registerSkillTemplates(eng::World& world) {
  fillWeaponBook(world.service<game::WeaponBook>());
  auto& t = world.assets().templates();
  eng::World* w = &world;
  for (int level = 1; level <= 6; ++level) {
    const int i = level - 1;
    t.add(path("flame", level), [w, level](eng::Entity& e) { buildFlame(*w, e, level); });
    t.add(part("flame", level, "tongue"), [w, i](eng::Entity& e) { buildFlameTongue(*w, e, kFlame[i]); });
    t.add(path("darts", level), [w, level](eng::Entity& e) { buildDarts(*w, e, level); });
    t.add(part("darts", level, "volley"), [w, i](eng::Entity& e) { buildDartVolley(*w, e, kDarts[i]); });
    t.add(path("missile", level), [w, level](eng::Entity& e) { buildMissile(*w, e, level); });
    t.add(part("missile", level, "salvo"), [w, i](eng::Entity& e) { buildMissileSalvo(*w, e, kMissile[i]); });
    t.add(path("wheel", level), [w, level](eng::Entity& e) { buildWheel(*w, e, level); });
    t.add(path("halo", level), [w, level](eng::Entity& e) { buildHalo(*w, e, level); });
    t.add(part("halo", level, "beam1"), [w, i](eng::Entity& e) { buildBeam(*w, e, kHalo[i].damage, 1, -5); });
    t.add(part("halo", level, "beam2"), [w, i](eng::Entity& e) { buildBeam(*w, e, kHalo[i].damage, 2, 1); });
    t.add(part("halo", level, "beam3"), [w, i](eng::Entity& e) { buildBeam(*w, e, kHalo[i].damage, 3, 2); });
    t.add(path("poison", level), [w, level](eng::Entity& e) { buildPoison(*w, e, level); });
    t.add(part("poison", level, "pool"), [w, i](eng::Entity& e) { buildPoisonPool(*w, e, kPoison[i]); });
    t.add(path("stone", level), [w, level](eng::Entity& e) { buildStone(*w, e, level); });
    t.add(part("stone", level, "cluster"), [w, i](eng::Entity& e) { buildStoneCluster(*w, e, kStone[i]); });
  }
  t.add(paths::kSkillPlaceholder, [](eng::Entity& e) { e.setTag("skill"); });
}

}  // namespace content
