#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;
struct zb;

// The hero. At run start it resets its life, puts on the equipped looks and sums the stat totals; every
// frame it walks along the joystick's direction inside the arena; enemy touches cost it life, at most
// once every 0.25 s, less 0.15 per point of armour but never under a tenth of the touch, so armour
// never turns a touch into healing.
struct play : eng::ComponentOf<play> {
  eng::Ref<eng::Entity> ss;     // carries the joystick
  eng::Ref<eng::Entity> spine;  // the animated body: "idle" parameter, facing by scale
  float a1 = 0;
  MyData* md = nullptr;
  eng::Ref<eng::Entity> lm;     // life bar sprite ("_cull")
  float hittime = 0;
  float r = 1;
  std::int32_t hitnu = 1;
  game::zb* zb = nullptr;
  bool 自动吸经验 = false;

  static constexpr float kTouchInterval = 0.25f;

  void start() override;
  void update() override;
  void lateUpdate() override;
  void onCollisionEnter2D(eng::Entity& other) override { touched(other); }
  void onCollisionStay2D(eng::Entity& other) override { touched(other); }
  void onTriggerEnter2D(eng::Entity& other) override { touched(other); }
  void onTriggerStay2D(eng::Entity& other) override { touched(other); }
  void onParticleCollision(eng::Entity& other) override { touched(other); }

 private:
  void touched(eng::Entity& other);
  void selfhit(int g);
};

// The title screen's hero: walks the same way, takes no touches, and sums only the equipped items.
struct play_dat : eng::ComponentOf<play_dat> {
  eng::Ref<eng::Entity> ss;
  eng::Ref<eng::Entity> spine;
  float a1 = 0;
  MyData* md = nullptr;
  eng::Ref<eng::Entity> lm;
  float hittime = 0;
  float r = 1;
  std::int32_t hitnu = 1;
  game::zb* zb = nullptr;

  void start() override;
  void update() override;
  void lateUpdate() override;
};

}  // namespace game
