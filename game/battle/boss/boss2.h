#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

struct MyData;

// The caster: the same loop without the dying phase. A hit may take its life to 0 or below, and on that
// frame it writes the life into the run state (the run's win) and stops time.
struct boss2 : eng::ComponentOf<boss2> {
  float speed = 1;
  float life = 5;
  float time = 0;
  int ra = 0;
  bool skill = true;
  eng::Ref<eng::Entity> text;
  eng::Ref<eng::Entity> spine;
  float WDtime = 0.15f;
  float WDtime1 = 0.2f;
  MyData* md = nullptr;

  // Down from 0 life on: it deals no damage and starts no attack.
  bool down() const { return life <= 0; }
  void update() override;
  void onParticleCollision(eng::Entity& other) override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
