#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

struct MyData;

// The dasher: the brute's loop with a chase that ends after 1 s, and a dash at 4 units a second along the
// direction to the hero that held when the dash began (`s04` starts it, `s04_end` stops it). It dies as
// the brute does.
struct boss1 : eng::ComponentOf<boss1> {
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
  eng::Ref<eng::Entity> dieeff;
  bool isr = false;
  float lif = 0;
  eng::Vec3 chongf{0.0f};
  bool cf = false;

  static constexpr float kDashSpeed = 4.0f;

  // Down from the hit that leaves it its last point of life, through the dying phase: it deals no damage
  // and starts no attack.
  bool down() const;
  void update() override;
  void onParticleCollision(eng::Entity& other) override;
  eng::KeptFind keptHero_;  // the hero, found once and kept
};

}  // namespace game
