#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fwd.h"

#include "engine/scene/service.h"

namespace game {

// What a run looked like, for the headless summary line, tests and tuning. Counting only: nothing in the
// game reads it back.
class RunStats final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::frameStats;
  explicit RunStats(eng::World&) {}
  int kills = 0;
  int aliveMax = 0;
  int levelUps = 0;
  int heroHits = 0;

  void endFrame(eng::World& world) override;
  // The hero fell, or the boss did.
  bool runOver(eng::World& world) const;
  // A stage is being played (its clock runs in the scene).
  static bool inBattle(eng::World& world);
  void sceneUnloaded(eng::World&) override { *this = RunStats(); }

  // "run: scene=stage1 seed=3 clock=2:14 kills=.. alive_max=.. life=.. level_ups=.. result=running boss=-
  // gold=.. stamina=.. level=..": result is victory once the boss has fallen; boss names the boss template
  // once it has come; the last three are read from the profile.
  std::string summary(eng::World& world, std::uint64_t seed) const;

 private:
  RunStats() = default;
  std::vector<eng::Entity*> monsters_;  // reused every frame
};

}  // namespace game
