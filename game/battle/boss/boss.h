#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

struct MyData;

// The brute: a heavy boss with life × 8.35 at start. It picks an attack or a chase at random and tells its
// animation set through "iin"; a chase lasts until its walk clip says "skillend". Its life never drops below
// 1 from a hit: at 1 it dies over 4 s with its death effect, and then writes 0, the run's win. While it
// dies it neither attacks nor hurts by touch.
struct boss : eng::ComponentOf<boss> {
  static constexpr float kLifeFactor = 8.35f;  // the scene's life is multiplied by this at start
  float speed = 1;
  float life = 5;
  float time = 0;
  int ra = 0;
  bool skill = true;
  eng::Ref<eng::Entity> text;   // floating damage number
  eng::Ref<eng::Entity> spine;  // takes "iin"
  float WDtime = 0.15f;
  float WDtime1 = 0.2f;
  MyData* md = nullptr;
  eng::Ref<eng::Entity> dieeff;
  bool isr = false;
  float lif = 0;

  // Down from the hit that leaves it its last point of life, through the dying phase: it deals no damage
  // and starts no attack.
  bool down() const;
  void start() override;
  void update() override;
  void onParticleCollision(eng::Entity& other) override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
