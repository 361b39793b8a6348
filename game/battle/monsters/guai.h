#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

struct MyData;
struct zb;

// A melee monster: walks straight at the hero, toughened by the run's minute when it is made, knocked back
// and drained by skill hits, and dies into a death effect and a gem.
struct guai : eng::ComponentOf<guai> {
  float speed = 1;
  float life = 5;
  float time = 2;
  eng::Ref<eng::Entity> des;      // death effect
  eng::Ref<eng::Entity> jingyan;  // experience gem
  eng::Ref<eng::Entity> text;     // floating damage number
  float WDtime = 0.15f;
  float WDtime1 = 0.2f;
  MyData* md = nullptr;
  eng::Ref<eng::Entity> cccs;     // sprite with the "_int" flash
  bool flashLit = false;          // a hit set the flash and it has not been put out yet
  game::zb* zb = nullptr;
  float 击退 = 1;

  void start() override;
  void update() override;
  void onParticleCollision(eng::Entity& other) override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

// A ranged monster: walks until the hero is within Distance, then stands and lets its gun `butt` fire.
struct guai_YuanCHeng : eng::ComponentOf<guai_YuanCHeng> {
  float speed = 1;
  float life = 5;
  float time = 2;
  eng::Ref<eng::Entity> des;
  eng::Ref<eng::Entity> jingyan;
  eng::Ref<eng::Entity> text;
  float WDtime = 0.15f;
  float WDtime1 = 0.2f;
  MyData* md = nullptr;
  eng::Ref<eng::Entity> cccs;
  bool flashLit = false;
  float 击退 = 1;
  float Distance = 5;
  eng::Ref<eng::Entity> butt;

  void start() override;
  void update() override;
  void onParticleCollision(eng::Entity& other) override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

// The minute rules for a monster's life, by the run's minute when it is made.
float meleeLifeAtMinute(float life, int minute);
float rangedLifeAtMinute(float life, int minute);

}  // namespace game
