#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct play;
struct UI_jingyan;

// An experience gem: flies to the hero when close (or from anywhere with auto pickup), is collected within
// 0.17 units. Gems bob in step with one another. Past kFieldCap gems on the field the two farthest from the
// hero become one that stands for both, so a long run's field stays small and the bar fills exactly as the
// separate gems would have filled it, collected together.
struct JingYan : eng::ComponentOf<JingYan> {
  static constexpr float kSpeed = 10, kPullRange = 1.5f, kPickupRange = 0.17f;
  static constexpr int kFieldCap = 300;
  static constexpr float kBobPeriod = 0.8f, kBobAmount = 0.12f;  // the x scale swells by this and back
  std::int32_t worth = 1;  // how many gems this one stands for

  void start() override;
  void update() override;

 private:
  bool findHero();
  eng::Ref<eng::Entity> hero_;
  eng::Ref<play> heroPlay_;
};

// The x scale of every gem at `time` seconds: one bob shared by all of them.
float gemBob(double time);

// Merges the two gems farthest from `from` while more than `cap` are on the field; `scratch` is reused.
void mergeFarGems(eng::World& world, eng::Vec3 from, int cap, std::vector<eng::Entity*>& scratch);

}  // namespace game
