#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fwd.h"

#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace game {

struct Timee;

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
  // For tuning, from the stage clock as it reads at each frame's end: seconds of scaled time since the
  // scene began when the boss came and when it fell (-1 before), the level-ups in each clock minute (the
  // last entry counts the boss phase), and the monsters alive over clock minutes 4 and 5.
  double bossCameAt = -1, bossFellAt = -1;
  float lifeAtBoss = -1, lowestInFight = -1;  // the hero's life as the boss came, and its lowest since
  static constexpr int kMinutes = 6;
  int levelUpsInMinute[kMinutes] = {};
  double aliveLateSum = 0;
  int aliveLateFrames = 0;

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
  // "tally: boss_came=.. boss_fight=.. life_max=.. life_at_boss=.. lowest_in_fight=.. level_ups_by_minute=a,b,c,d,e,boss alive_late=..
  // damage=flame:..,darts:..,.. hurt_by=..": what the tuning tools read besides the summary line; boss_fight is the
  // seconds from the boss's arrival to its fall (-1 while it stands), damage each weapon's share of the
  // run's damage in percent.
  std::string tally(eng::World& world) const;

 private:
  RunStats() = default;
  std::vector<eng::Entity*> monsters_;  // reused every frame
  eng::Ref<Timee> clock_;
  double sceneTime_ = 0;
  int levelUpsSeen_ = 0;
};

}  // namespace game
