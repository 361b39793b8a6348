/*
 * Builds the parts that let an enemy attack hurt the hero and warn of it first. hurts() makes an
 * entity a trigger circle on the enemy shot layer, carrying its damage and source.
 * buildMarkedBurst() puts a warning disc and a switched-off blast with such a circle under one
 * root, and two components on that root time the blast and the end. The two turn helpers stand
 * apart from this.
 */
#include "content/battle/hazards/attack_parts.h"
#include "content/sprites.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/art/sprite_keys.h"
#include "content/battle/battle_content.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/battle/boss/dela_bossskill.h"
#include "game/battle/hero/hit.h"
#include "game/battle/paths.h"
#include "game/battle/skills/Destort.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
using eng::Vec3;
constexpr float kPi = 3.14159265f;

}  // namespace

void hurts(eng::World& w, eng::Entity& e, float radius, int damage, Hurter by) {
  auto& rb = e.add<eng::Rigidbody2D>();
  rb.bodyType = eng::BodyType::Dynamic;
  auto& col = e.add<eng::CircleCollider2D>();
  col.radius = radius;
  col.isTrigger = true;
  col.layer = layers::enemyShot(w);
  auto& h = e.add<game::hitn>();
  h.h = damage;
  h.from = by.name;
  h.kind = by.kind;
}

// The angle runs from +x towards +y: 0 gives the forward (1, 0, 0) and 180 gives (-1, 0, 0).
eng::Quat forwardAt(float degrees) {
  float r = degrees * kPi / 180.0f;
  return eng::lookRotation(Vec3(std::cos(r), std::sin(r), 0), Vec3(0, 1, 0));
}
// Minus 90 degrees about y carries the local x axis onto +z.
eng::Quat flatAlongForward() { return glm::angleAxis(-kPi / 2, Vec3(0, 1, 0)); }

// A red disc that fills in for `warn` seconds, then a burst that hurts for `burst` seconds.
void buildMarkedBurst(eng::World& w, eng::Entity& root, float warn, float burst, float radius, int damage, Hurter by) {
  root.setTag(game::names::kClearedTag);
  auto& marker = root.addChild(game::names::kWarning);
  auto& m = sprite(w, marker, keys::telegraph, layers::kPickups - 2, Vec2(2 * radius));
  m.color = Color{1, 1, 1, 0.35f};
  auto fill = std::make_shared<eng::AnimationClip>("warn", false);
  // The disc grows and darkens until `warn`, then fades over 0.15 s while the blast is already on:
  // with warn 0.8, from 0.8 to 0.95.
  fill->tween("", AnimProperty::ScaleX, 0.35f, 1.0f, 0, warn, eng::Ease::In)
      .tween("", AnimProperty::ScaleY, 0.35f, 1.0f, 0, warn, eng::Ease::In)
      .tween("", AnimProperty::ColorA, 0.35f, 0.95f, 0, warn)
      .tween("", AnimProperty::ColorA, 0.95f, 0.0f, warn, 0.15f);
  play(marker, fill);
  auto& blast = root.addChild("blast");
  additive(sprite(w, blast, keys::explosion, layers::kEffects, Vec2(2.3f * radius)));
  // The circle is set slightly smaller than the marked disc: a radius of 2 gives 1.8.
  hurts(w, blast, radius * 0.9f, damage, by);
  auto pop = std::make_shared<eng::AnimationClip>("pop", false);
  pop->tween("", AnimProperty::ScaleX, 0.6f, 1.15f, 0, burst, eng::Ease::Out)
      .tween("", AnimProperty::ScaleY, 0.6f, 1.15f, 0, burst, eng::Ease::Out)
      .tween("", AnimProperty::ColorA, 1.0f, 0.0f, 0, burst);
  play(blast, pop);
  // Off during the warning, so the circle cannot hurt early. The delay sits on the root, which
  // stays active.
  blast.setActive(false);
  auto& later = root.add<game::dela_bossskill>();
  later.dealy = warn;
  later.a = blast;
  // Counts from the start, so the warning is included: 0.8 and 0.5 give 1.3.
  root.add<game::Destort>().T = warn + burst;
}

}  // namespace content
