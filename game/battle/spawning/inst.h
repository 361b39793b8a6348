#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/kept_find.h"

namespace game {

// The spawner: one monster at a time near the arena's edges around the hero, faster minute by minute,
// never while 150 or more are alive.
struct inst : eng::ComponentOf<inst> {
  eng::Ref<eng::Entity> g;    // monster template
  eng::Ref<eng::Entity> ass;  // carries the stage clock
  float times = 0.5f;         // set in the scene as the base interval T
  float time = 0;
  float times1 = 0, times2 = 0, times3 = 0, times4 = 0, times5 = 0, times6 = 0, times7 = 0, times8 = 0, times9 = 0;
  std::int32_t guai_arr = 0;

  // Where monsters appear: the top and bottom rows at y = +-edgeY, the sides clamped to x = +-edgeX, the
  // drawn heights spread over the rows' span. The wide arena's by default; a stage with another arena sets
  // its own.
  float edgeX = kEdgeX, edgeY = kEdgeY;
  // A spot closer than this to the hero is taken on the opposite edge instead: a corridor has no room for
  // the eight units the sides keep from the hero on the wide arena. 0: never.
  float keepAway = 0;

  static constexpr int kCap = 150;
  // The wide arena's rows lie one unit inside its walls: on the wall line itself the edge pushed some
  // monsters out of the arena.
  static constexpr float kEdgeX = 18, kEdgeY = 9;
  static constexpr float kBottomRow = -kEdgeY;

  void start() override;
  void update() override;

 private:
  std::vector<eng::Entity*> alive_;  // reused every frame
  eng::KeptFind keptHero_;  // the hero, found once and kept
  eng::KeptFind keptRegistry_;  // the registry, found once and kept
};

// Periodic emitter: a copy of g at its own place every `times` seconds.
struct inss : eng::ComponentOf<inss> {
  eng::Ref<eng::Entity> g;
  float times = 0.99f;
  float time = 0;
  void update() override;
};

// Group spawn point: 数量 + 1 copies of tx at its place about every 时间 seconds.
struct chusheng : eng::ComponentOf<chusheng> {
  float 时间 = 5;
  float time = 0;
  std::int32_t 数量 = 0;
  eng::Ref<eng::Entity> tx;
  void update() override;
};

}  // namespace game
